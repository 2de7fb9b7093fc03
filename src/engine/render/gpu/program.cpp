/*
 * Builds a shader program from two sources and sets its uniforms by name. The constructor compiles
 * both stages, links them and throws with all three reports if linking fails. Afterwards Use must
 * come before Set, because the glUniform calls act on the program in use while Locate asks this
 * one for the place.
 */
#include "engine/render/gpu/program.h"

#include <array>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/gpu/context.h"

namespace engine::gpu {
namespace {

constexpr std::string_view kHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

/// Returns what the compiler has to say.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
  // The version has to be the first line of the source. The #line directive restarts the count, so
  // the compiler's messages give line numbers within the body alone.
  const std::string source = fmt::format("{}{}\n#line 1\n{}", kHeader, prelude, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 2048> report{};
  glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while it is attached and goes with the program.
  glDeleteShader(shader);
  return report.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource,
                 std::string_view prelude) {
  RequireContext();
  handle = glCreateProgram();
  const std::string vertexReport = Attach(handle, GL_VERTEX_SHADER, prelude, vertexSource);
  const std::string fragmentReport = Attach(handle, GL_FRAGMENT_SHADER, prelude, fragmentSource);
  glLinkProgram(handle);
  GLint isLinked = 0;
  glGetProgramiv(handle, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;

  std::array<char, 2048> linkReport{};
  glGetProgramInfoLog(handle, linkReport.size(), nullptr, linkReport.data());
  // The destructor does not run when a constructor throws, so the program is deleted here.
  glDeleteProgram(handle);
  throw GraphicsError(fmt::format("A shader does not build. Vertex: {} Fragment: {} Link: {}",
                                  vertexReport, fragmentReport, linkReport.data()));
}

Program::~Program() { glDeleteProgram(handle); }

void Program::Use() const { glUseProgram(handle); }

void Program::Set(std::string_view uniform, int value) { glUniform1i(Locate(uniform), value); }

void Program::Set(std::string_view uniform, float value) { glUniform1f(Locate(uniform), value); }

void Program::Set(std::string_view uniform, Vec2 value) {
  glUniform2fv(Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec3 value) {
  glUniform3fv(Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec4 value) {
  glUniform4fv(Locate(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Color value) {
  glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
  glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

int Program::Locate(std::string_view uniform) {
  // Remembers -1 for unknown names too, so they are looked up only once, and glUniform calls
  // ignore that location.
  if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
  const std::string name(uniform);
  return locations[name] = glGetUniformLocation(handle, name.c_str());
}

}  // namespace engine::gpu
