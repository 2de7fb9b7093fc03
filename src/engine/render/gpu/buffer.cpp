#include "engine/render/gpu/buffer.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/context.h"

namespace engine::gpu {
namespace {

GLenum Target(Buffer::Kind kind) {
  return kind == Buffer::Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

}  // namespace

Buffer::Buffer(Kind kind, Usage usage) : kind(kind), usage(usage) {
  RequireContext();
  glGenBuffers(1, &handle);
}

Buffer::~Buffer() { glDeleteBuffers(1, &handle); }

void Buffer::Bind() const { glBindBuffer(Target(kind), handle); }

void Buffer::UploadBytes(std::span<const std::byte> bytes) {
  // Binding an index buffer would otherwise rewire whichever vertex array was drawn last.
  glBindVertexArray(0);
  Bind();
  const auto size = static_cast<GLsizeiptr>(bytes.size());
  if (usage == Usage::Static) {
    glBufferData(Target(kind), size, bytes.data(), GL_STATIC_DRAW);
    return;
  }
  // Fresh storage first: a driver may otherwise wait until everything drawn from the old contents
  // is finished, which a software renderer does for the whole frame so far.
  glBufferData(Target(kind), size, nullptr, GL_STREAM_DRAW);
  glBufferSubData(Target(kind), 0, size, bytes.data());
}

}  // namespace engine::gpu
