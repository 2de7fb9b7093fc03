#include "engine/render/portrait.h"

namespace engine {
namespace {

std::vector<Vec3> AllPoints(const std::vector<MeshItem>& items) {
  std::vector<Vec3> points;
  for (const MeshItem& item : items) {
    for (const Vertex& vertex : item.mesh->Data().vertices) {
      points.emplace_back(item.matrix * Vec4(vertex.position, 1));
    }
  }
  return points;
}

Bounds BoundsOf(const std::vector<Vec3>& points) {
  Bounds bounds;
  for (const Vec3 point : points) bounds.Add(point);
  return bounds;
}

/// Points around the circles that the given ones run on as the model turns about its middle, as a
/// viewer with that yaw sees them.
std::vector<Vec3> SweptPoints(const std::vector<Vec3>& points, Quat heading) {
  const Vec3 middle = BoundsOf(points).Center();
  const Vec3 across = heading * kRight;
  const Vec3 along = heading * kForward;
  std::vector<Vec3> swept;
  for (const Vec3 point : points) {
    const Vec3 axis(middle.x, point.y, middle.z);
    const float radius = Distance(point, axis);
    for (const Vec3 side : {across, -across, along, -along}) swept.push_back(axis + side * radius);
  }
  return swept;
}

}  // namespace

View Portrait::Frame(const std::vector<MeshItem>& items, float aspect) const {
  const Quat rotation = FromEuler({pitch, -yaw, 0});
  std::vector<Vec3> points = AllPoints(items);
  if (points.empty()) return {Vec3(0), rotation, {}, aspect};
  if (turns) points = SweptPoints(points, FromEuler({0, -yaw, 0}));
  for (Vec3& point : points) point = glm::conjugate(rotation) * point;

  // Each side of the view is pushed in until it touches the model; the eye is where they meet.
  const Vec2 slope = Vec2(aspect, 1) * std::tan(Radians(fieldOfView / 2)) * zoom;
  Vec2 highSide(-kInfinity);
  Vec2 lowSide(kInfinity);
  for (const Vec3 point : points) {
    highSide = glm::max(highSide, Vec2(point) - slope * point.z);
    lowSide = glm::min(lowSide, Vec2(point) + slope * point.z);
  }
  const Vec2 setBack = (highSide - lowSide) / (2.0f * slope);
  const Vec3 eye((highSide + lowSide) * 0.5f, -std::max(setBack.x, setBack.y));

  const float farthest = std::max(BoundsOf(points).max.z - eye.z, 0.01f);
  const Lens lens{.fieldOfView = fieldOfView, .nearClip = farthest / 50, .farClip = farthest * 2};
  return {rotation * eye, rotation, lens, aspect};
}

}  // namespace engine
