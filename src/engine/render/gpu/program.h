#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine::gpu {

/// A vertex and a fragment shader. Sources are GLSL ES 3.00 without the version and precision
/// lines; attributes name their place with `layout(location = N)`.
class Program {
 public:
  /// `prelude` goes before both sources. Throws `GraphicsError` with the compiler's words.
  Program(std::string_view vertexSource, std::string_view fragmentSource,
          std::string_view prelude = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const;

  /// Each sets a uniform of the program in use. One that the shaders do not read is ignored.
  void Set(std::string_view uniform, int value);
  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, Vec2 value);
  void Set(std::string_view uniform, Vec3 value);
  void Set(std::string_view uniform, Vec4 value);
  void Set(std::string_view uniform, Color value);
  void Set(std::string_view uniform, const Mat4& value);

 private:
  int Locate(std::string_view uniform);

  unsigned handle = 0;
  std::map<std::string, int, std::less<>> locations;
};

}  // namespace engine::gpu
