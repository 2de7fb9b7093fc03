/*
 * Records where a moving object has been and draws a fading ribbon through those points. Each late
 * update drops faded points from the front of the queue, then adds or moves the head at the back.
 * Drawing walks from old to new and joins neighbours with quads, except where a point starts a new
 * ribbon. Width and colour follow from a point's age, so stored points never need updating.
 */
#include "engine/render/effects/trail.h"

#include "engine/content/schema.h"
#include "engine/render/effects/even_steps.h"
#include "engine/render/soft_batch.h"
#include "engine/render/view.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// An object that moved farther in one frame was put there.
constexpr float kLongestStride = 10;
constexpr float kShortestStride = 0.001f;

}  // namespace

void Trail::Describe(Schema<Trail>& schema) {
  schema.Extends<Drawable>();
  schema.Field("emitting", &Trail::emitting);
  schema.Field("lifetime", &Trail::lifetime);
  schema.Field("width", &Trail::width);
  schema.Field("color", &Trail::color);
  schema.Field("facing", &Trail::facing);
  schema.Field("spacing", &Trail::spacing);
  schema.Field("softness", &Trail::softness);
  schema.Field("additive", &Trail::additive);
  schema.Field("widthOverLife", &Trail::widthOverLife);
  schema.Field("colorOverLife", &Trail::colorOverLife);
}

void Trail::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

void Trail::OnLateUpdate() {
  // A point stays until the piece of ribbon after it has faded as well.
  while (points.size() > 1 && AgeAt(1) >= 1) points.pop_front();
  // Extend still sees the hasGap of the previous frame, so the first point after a pause starts a
  // new ribbon instead of being joined to the old one.
  if (emitting) Extend(Object().Position());
  hasGap = !emitting;
}

Bounds Trail::WorldBounds() const {
  Bounds bounds;
  if (points.size() < 2) return bounds;
  for (const Point& point : points) bounds.Add({point.position - width, point.position + width});
  return bounds;
}

void Trail::Draw(const DrawContext& context) {
  const auto edges = [&](size_t index) {
    const Vec3 half = HalfWidthAt(index, context.view);
    const Color ink = ColorAt(index);
    return std::pair<SoftBatch::Corner, SoftBatch::Corner>{
        {points[index].position - half, ink, {-1, 0}},
        {points[index].position + half, ink, {1, 0}}};
  };
  auto behind = edges(0);
  for (size_t index = 1; index < points.size(); ++index) {
    const auto ahead = edges(index);
    if (!points[index].startsRibbon) {
      context.softBatch.AddQuad(behind.first, ahead.first, ahead.second, behind.second);
    }
    behind = ahead;
  }
  context.softBatch.Flush(
      context.view,
      {.softness = softness, .isAdditive = additive, .hugsGround = facing == Facing::Up});
}

void Trail::Extend(Vec3 position) {
  const float stride = points.empty() ? kInfinity : Distance(position, points.back().position);
  const Point point{position, Time::Now(), hasGap || stride > kLongestStride};
  if (!point.startsRibbon && stride < kShortestStride) return;

  // The newest point is the head, which follows the object until it is far enough to be left.
  const bool headFollows = !point.startsRibbon && points.size() > 1 &&
                           !points.back().startsRibbon &&
                           Distance(points.back().position, points.end()[-2].position) < spacing;
  // With a spacing of 0.5 and steps of 0.2 from 0, the head is replaced at 0.4 and 0.6, then left
  // at 0.6 because that is no longer below 0.5, and 0.8 becomes the new head.
  if (headFollows) points.pop_back();
  points.push_back(point);
}

Vec3 Trail::HalfWidthAt(size_t index, const View& view) const {
  const bool hasBefore = index > 0 && !points[index].startsRibbon;
  const bool hasAfter = index + 1 < points.size() && !points[index + 1].startsRibbon;
  // Spans from the point before to the point after, so both pieces at a joint share one edge. At
  // an end of the ribbon the point itself replaces the missing neighbour.
  const Vec3 along = points[index + hasAfter].position - points[index - hasBefore].position;
  const Vec3 normal = facing == Facing::Up ? kUp : -view.DirectionTo(points[index].position);
  return Normalized(Cross(normal, along)) * width / 2.0f *
         SampleEvenSteps(widthOverLife, AgeAt(index), 1.0f);
}

Color Trail::ColorAt(size_t index) const {
  const Color tint = GetMaterial() ? GetMaterial()->GetColor() : kWhite;
  return color * tint * SampleEvenSteps(colorOverLife, AgeAt(index), kWhite);
}

float Trail::AgeAt(size_t index) const {
  // 0 for a new point, 1 when its lifetime is over, and more for a first point whose successor
  // still shows. The minimum avoids dividing by a lifetime of zero.
  return static_cast<float>(Time::Now() - points[index].time) / std::max(lifetime, 0.001f);
}

}  // namespace engine
