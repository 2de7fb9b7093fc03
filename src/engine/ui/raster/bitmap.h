#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Values in rows and columns, top row first.
template <class T>
class Grid {
 public:
  Grid() = default;
  explicit Grid(glm::ivec2 size, T value = T(0))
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
using Bitmap = Grid<Vec4>;

inline Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

/// `top` laid over `bottom`.
inline Vec4 Over(Vec4 top, Vec4 bottom) { return top + bottom * (1 - top.a); }

/// The colour at a point measured in pixels; clear outside the picture.
Vec4 Sample(const Bitmap& bitmap, Vec2 point);

/// Averages when it shrinks and interpolates when it enlarges.
Bitmap Resized(const Bitmap& bitmap, glm::ivec2 size);

/// Puts a border behind everything that is painted, like the edge of a sticker.
void AddBorder(Bitmap& bitmap, float width, Color color);

}  // namespace engine
