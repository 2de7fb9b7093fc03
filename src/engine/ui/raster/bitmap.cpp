/*
 * Samples, resizes and borders bitmaps. Resized averages calls of Sample, and AddBorder stamps
 * discs along the edges into a coverage grid before it lays the colour underneath. Both count
 * pixels outside the bitmap as clear, which works without dark fringes because alpha is
 * premultiplied.
 */
#include "engine/ui/raster/bitmap.h"

namespace engine {
namespace {

/// Fainter pixels are glows and shadows, which get no border.
constexpr float kFaint = 0.08f;

Vec4 PixelOrClear(const Bitmap& bitmap, int x, int y) {
  return bitmap.Contains(x, y) ? bitmap.At(x, y) : Vec4(0);
}

bool IsOnEdge(const Bitmap& bitmap, int x, int y) {
  const float thinnest =
      std::min({PixelOrClear(bitmap, x - 1, y).a, PixelOrClear(bitmap, x + 1, y).a,
                PixelOrClear(bitmap, x, y - 1).a, PixelOrClear(bitmap, x, y + 1).a});
  // One side neighbour below half is enough, so painted pixels on the bitmap's rim are on the edge
  // too.
  return thinnest < 0.5f;
}

void StampDisc(Grid<float>& coverage, int centerX, int centerY, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  for (int y = centerY - reach; y <= centerY + reach; ++y) {
    for (int x = centerX - reach; x <= centerX + reach; ++x) {
      if (!coverage.Contains(x, y) || coverage.At(x, y) >= 1) continue;
      const float distance = glm::length(Vec2(x - centerX, y - centerY));
      // The maximum keeps overlapping discs from adding up. Radius 2.5 gives 1 at distance 1, 0.5
      // at distance 2 and 0 at distance 3.
      coverage.At(x, y) = std::max(coverage.At(x, y), Clamp01(radius - distance));
    }
  }
}

}  // namespace

Vec4 Sample(const Bitmap& bitmap, Vec2 point) {
  // Pixel centres lie at halves: x = 2.5 gives column 2 alone, and x = 3 mixes columns 2 and 3
  // equally.
  const Vec2 corner = glm::floor(point - 0.5f);
  const Vec2 blend = point - 0.5f - corner;
  const int x = static_cast<int>(corner.x);
  const int y = static_cast<int>(corner.y);
  const auto row = [&](int rowY) {
    return glm::mix(PixelOrClear(bitmap, x, rowY), PixelOrClear(bitmap, x + 1, rowY), blend.x);
  };
  return glm::mix(row(y), row(y + 1), blend.y);
}

Bitmap Resized(const Bitmap& bitmap, glm::ivec2 size) {
  const Vec2 step = Vec2(bitmap.Size()) / Vec2(size);
  // Shrinking 100 pixels to 40 makes a step of 2.5 and so 3 taps each way, 9 samples a pixel.
  // Enlarging takes one. Both sides of `size` must be above zero.
  const int taps = std::max(1, static_cast<int>(std::ceil(std::max(step.x, step.y))));
  Bitmap resized(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Vec4 sum(0);
      for (int tap = 0; tap < taps * taps; ++tap) {
        const glm::ivec2 cell(tap % taps, tap / taps);
        sum += Sample(bitmap, (Vec2(x, y) + (Vec2(cell) + 0.5f) / Vec2(taps)) * step);
      }
      resized.At(x, y) = sum / static_cast<float>(taps * taps);
    }
  }
  return resized;
}

void AddBorder(Bitmap& bitmap, float width, Color color) {
  // Gathered apart, so that the edge tests read the bitmap before any border is in it. The bitmap
  // does not grow: a border that passes its rim is cut off.
  Grid<float> coverage(bitmap.Size());
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const float alpha = bitmap.At(x, y).a;
      if (alpha < kFaint) continue;
      // A pixel's alpha tells how far across it the edge runs, which keeps the border smooth.
      if (IsOnEdge(bitmap, x, y)) StampDisc(coverage, x, y, width + alpha);
      if (alpha >= 0.5f) coverage.At(x, y) = 1;
    }
  }
  const Vec4 ink = Premultiplied(color);
  std::ranges::transform(bitmap, coverage, bitmap.begin(),
                         [&](Vec4 pixel, float covered) { return Over(pixel, ink * covered); });
}

}  // namespace engine
