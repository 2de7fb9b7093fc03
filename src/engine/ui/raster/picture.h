#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Values in rows and columns, top row first.
template <class T>
class PixelGrid {
 public:
  PixelGrid() = default;
  explicit PixelGrid(glm::ivec2 size, T value = T(0))
      : size(size), cells(static_cast<size_t>(size.x) * size.y, value) {}

  glm::ivec2 Size() const { return size; }
  int Width() const { return size.x; }
  int Height() const { return size.y; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }

  T& At(int x, int y) { return cells[y * size.x + x]; }
  const T& At(int x, int y) const { return cells[y * size.x + x]; }

  auto begin() { return cells.begin(); }
  auto end() { return cells.end(); }
  auto begin() const { return cells.begin(); }
  auto end() const { return cells.end(); }

 private:
  glm::ivec2 size{0};
  std::vector<T> cells;
};

/// A picture with premultiplied alpha.
using Picture = PixelGrid<Vec4>;

inline Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

inline glm::u8vec4 ToBytes(Vec4 color) { return {glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f}; }

/// `top` laid over `bottom`.
inline Vec4 Over(Vec4 top, Vec4 bottom) { return top + bottom * (1 - top.a); }

/// The colour at a point measured in pixels; clear outside the picture.
Vec4 Sample(const Picture& picture, Vec2 point);

/// Averages when it shrinks and interpolates when it enlarges.
Picture Resized(const Picture& picture, glm::ivec2 size);

/// Puts a border behind everything that is painted, like the edge of a sticker.
void AddBorder(Picture& picture, float width, Color color);

}  // namespace engine
