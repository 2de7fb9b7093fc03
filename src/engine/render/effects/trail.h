#pragma once

#include <deque>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// A ribbon along the way that its object has come: a skid mark, or a streak in the air. Its
/// material's "_Color" tints it.
class Trail : public Drawable {
 public:
  enum class Facing { Up, Camera };

  /// After everything that could still move its object.
  static constexpr int kOrder = 1000;

  static void Describe(Schema<Trail>& schema);

  void OnDisable() override;
  void OnLateUpdate() override;

  void Clear() { points.clear(); }

  Bounds WorldBounds() const override;
  void Draw(const DrawContext& context) override;

  /// While this is off the ribbon has a gap.
  bool emitting = true;
  float lifetime = 1;
  float width = 0.3f;
  Color color;

 private:
  struct Point {
    Vec3 position;
    double time;
    bool startsRibbon;
  };

  void Extend(Vec3 position);
  /// From the middle of the ribbon to its right edge.
  Vec3 HalfWidthAt(size_t index, const View& view) const;
  Color ColorAt(size_t index) const;
  float AgeAt(size_t index) const;

  Facing facing = Facing::Up;
  /// The metres between two points.
  float spacing = 0.5f;
  float softness = 0.4f;
  bool additive = false;
  /// Factors spread evenly from the head to where it dies.
  std::vector<float> widthOverLife;
  std::vector<Color> colorOverLife{kWhite, kWhite.WithAlpha(0)};

  /// The oldest first.
  std::deque<Point> points;
  bool hasGap = true;
};

}  // namespace engine
