/*
 * Works on premultiplied pictures: bilinear sampling, resizing built on it, and a border painted
 * behind the content. AddBorder runs in two passes, first collecting how far each pixel is covered
 * and then blending, so the picture stays unchanged while its edges are being looked for.
 */
#include "engine/ui/raster/picture.h"

namespace engine {
namespace {

/// Fainter pixels are glows and shadows, which get no border.
constexpr float kFaint = 0.08f;

Vec4 PixelOrClear(const Picture& picture, int x, int y) {
  // Clear surroundings make Sample fade out at the rim and let IsOnEdge find edges there.
  return picture.Contains(x, y) ? picture.At(x, y) : Vec4(0);
}

bool IsOnEdge(const Picture& picture, int x, int y) {
  const float thinnest =
      std::min({PixelOrClear(picture, x - 1, y).a, PixelOrClear(picture, x + 1, y).a,
                PixelOrClear(picture, x, y - 1).a, PixelOrClear(picture, x, y + 1).a});
  return thinnest < 0.5f;
}

void StampDisc(PixelGrid<float>& coverage, int centerX, int centerY, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  for (int y = centerY - reach; y <= centerY + reach; ++y) {
    for (int x = centerX - reach; x <= centerX + reach; ++x) {
      // Full coverage cannot rise further, so those pixels are skipped, which saves work where the
      // discs of neighbouring edge pixels overlap.
      if (!coverage.Contains(x, y) || coverage.At(x, y) >= 1) continue;
      const float distance = glm::length(Vec2(x - centerX, y - centerY));
      coverage.At(x, y) = std::max(coverage.At(x, y), Clamp01(radius - distance));
    }
  }
}

}  // namespace

Vec4 Sample(const Picture& picture, Vec2 point) {
  const Vec2 corner = glm::floor(point - 0.5f);
  // The share of the next column and row: at x = 4.75 the corner is 4 and the blend 0.25, so
  // column 5 counts for a quarter.
  const Vec2 blend = point - 0.5f - corner;
  const int x = static_cast<int>(corner.x);
  const int y = static_cast<int>(corner.y);
  const auto row = [&](int rowY) {
    return glm::mix(PixelOrClear(picture, x, rowY), PixelOrClear(picture, x + 1, rowY), blend.x);
  };
  return glm::mix(row(y), row(y + 1), blend.y);
}

Picture Resized(const Picture& picture, glm::ivec2 size) {
  const Vec2 step = Vec2(picture.Size()) / Vec2(size);
  const int taps = std::max(1, static_cast<int>(std::ceil(std::max(step.x, step.y))));
  Picture resized(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Vec4 sum(0);
      for (int tap = 0; tap < taps * taps; ++tap) {
        const glm::ivec2 cell(tap % taps, tap / taps);
        // Spreads the taps evenly over the target pixel, then scales to the source. With 2 taps
        // and a step of 2, target column 3 reads at 6.5 and 7.5, the centres of columns 6 and 7.
        sum += Sample(picture, (Vec2(x, y) + (Vec2(cell) + 0.5f) / Vec2(taps)) * step);
      }
      resized.At(x, y) = sum / static_cast<float>(taps * taps);
    }
  }
  return resized;
}

void AddBorder(Picture& picture, float width, Color color) {
  PixelGrid<float> coverage(picture.Size());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const float alpha = picture.At(x, y).a;
      if (alpha < kFaint) continue;
      // A pixel's alpha tells how far across it the edge runs, which keeps the border smooth.
      if (IsOnEdge(picture, x, y)) StampDisc(coverage, x, y, width + alpha);
      // Fills the inside, which the discs along the edge may not reach, so that the colour also
      // lies behind half-clear pixels there.
      if (alpha >= 0.5f) coverage.At(x, y) = 1;
    }
  }
  const Vec4 ink = Premultiplied(color);
  std::ranges::transform(picture, coverage, picture.begin(),
                         [&](Vec4 pixel, float covered) { return Over(pixel, ink * covered); });
}

}  // namespace engine
