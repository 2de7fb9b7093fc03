/*
 * Builds solids as rings of points stacked along Z, then turns them to the requested axis. Prisms,
 * cones and pipes are lofts with both ends capped, `Lathe` joins its rings without caps, and
 * `Sheet` is a single face. Rings have to run from +X towards +Y as z grows for the sides to face
 * outwards, which `Circle` gives and `Positive` ensures for a caller's outline.
 */
#include "engine/modelling/geometry/shapes.h"

namespace engine::shapes {
namespace {

using Polygon = Solid::Polygon;

constexpr int kWireSides = 6;

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

Vec2 OnCircle(float turns) { return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; }

Polygon AtDepth(const Outline& outline, float z) {
  Polygon polygon;
  for (const Vec2 point : outline) polygon.emplace_back(point, z);
  return polygon;
}

/// Has a flat side, not a corner, towards each of X and Y when the sides divide by four.
Outline Circle(float radius, int sides) {
  Outline circle;
  // Corners sit at odd half steps: four sides put them at 45, 135, 225 and 315 degrees. The radius
  // reaches the corners, not the middles of the sides.
  for (int i = 0; i < sides; ++i) circle.push_back(OnCircle(Share(2 * i + 1, 2 * sides)) * radius);
  return circle;
}

/// Shapes are built along Z; this lays one along the axis that was asked for.
Solid Along(Axis axis, Solid solid) {
  // Both matrices swap two axes and therefore mirror; `Solid::Transform` reverses the polygons to
  // keep them facing outwards.
  if (axis == Axis::X) solid.Transform(Mat4(glm::mat3(kForward, kUp, kRight)));
  if (axis == Axis::Y) solid.Transform(Mat4(glm::mat3(kRight, kForward, kUp)));
  return solid;
}

float StartOf(float length, Axis axis) { return axis == Axis::Y ? 0 : -length / 2; }

Outline Positive(Outline outline) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  return outline;
}

// `body` and `end` need the same number of points, since the skin pairs them by index. A bevel of
// 0 makes the outer bands collapse, and `Solid::Add` drops them.
Solid Prism(const Outline& body, const Outline& end, float depth, float bevel, Axis axis) {
  const float start = StartOf(depth, axis);
  Solid solid;
  solid.AddLoft(std::array{AtDepth(end, start), AtDepth(body, start + bevel),
                           AtDepth(body, start + depth - bevel), AtDepth(end, start + depth)});
  return Along(axis, std::move(solid));
}

}  // namespace

Solid Box(Vec3 size, float bevel) {
  // At half the smallest side the bevels from opposite faces meet; more would make them cross.
  bevel = std::min(bevel, std::min({size.x, size.y, size.z}) / 2);
  const Vec2 inner = Vec2(size.x, size.z) * 0.5f - bevel;
  Outline body;
  Outline end;
  for (const Vec2 side : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
    const Vec2 first = side.x == side.y ? Vec2(side.x, 0) : Vec2(0, side.y);
    // Each upright edge becomes two points. With sides of 2 and a bevel of 0.2, `inner` is 0.8 and
    // the first corner gives (0.8, -1) and (1, -0.8).
    body.insert(body.end(), {inner * side + first * bevel, inner * side + (side - first) * bevel});
    // The end has a single corner here, repeated to match the two of the body. The quad between
    // them collapses into the triangle that bevels the box's corner.
    end.insert(end.end(), 2, inner * side);
  }
  return Prism(body, end, size.y, bevel, Axis::Y);
}

Solid Wedge(Vec3 size) {
  return Extrude({{-size.z / 2, 0}, {size.z / 2, 0}, {size.z / 2, size.y}}, size.x, 0, Axis::X);
}

Solid Cylinder(float radius, float height, int sides, float bevel, Axis axis) {
  bevel = std::min({bevel, radius, height / 2});
  return Prism(Circle(radius, sides), Circle(radius - bevel, sides), height, bevel, axis);
}

Solid Cone(float radius, float height, int sides, Axis axis) {
  const float start = StartOf(height, axis);
  Solid solid;
  // The tip is a ring of radius 0, so the side quads shrink to triangles and the upper cap
  // vanishes in `Solid::Add`.
  solid.AddLoft(
      std::array{AtDepth(Circle(radius, sides), start), AtDepth(Circle(0, sides), start + height)});
  return Along(axis, std::move(solid));
}

Solid Sphere(Vec3 radii, int sides) {
  const int bands = std::max(3, (sides + 2) / 2);
  std::vector<Vec2> profile;
  // Half a unit circle from the bottom, at -0.25 turns, to the top, at 0.25. It rises all the way,
  // so `Lathe` faces it outwards; `radii` stretches it afterwards.
  for (int i = 0; i <= bands; ++i) profile.push_back(OnCircle(Share(i, 2 * bands) - 0.25f));
  Solid solid = Lathe(profile, sides);
  solid.Transform(ComposeMatrix(Vec3(0), Quat(1, 0, 0, 0), radii));
  return solid;
}

Solid Ring(float radius, float thickness, int sides, Axis axis) {
  Outline profile = Circle(thickness / 2, kWireSides);
  // Repeating the first point closes the wire's surface. The profile rises on the far side from
  // the axis and falls on the near side, so it faces away from the wire's centre all round.
  profile.push_back(profile.front());
  for (Vec2& point : profile) point.x += radius;
  return Lathe(profile, sides, axis);
}

Solid Lathe(std::span<const Vec2> profile, int sides, Axis axis) {
  std::vector<Polygon> rings;
  for (const Vec2 point : profile) rings.push_back(AtDepth(Circle(point.x, sides), point.y));
  Solid solid;
  solid.AddSkin(rings);
  return Along(axis, std::move(solid));
}

Solid Extrude(Outline outline, float depth, float bevel, Axis axis) {
  bevel = std::min(bevel, depth / 2);
  outline = Positive(std::move(outline));
  return Prism(outline, Inset(outline, bevel), depth, bevel, axis);
}

Solid Tube(std::span<const Vec3> path, float radius, int sides) {
  std::vector<Polygon> rings;
  Quat frame = LookRotation(path[1] - path[0]);
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 in = Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
    const Vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
    // Each frame is the one before turned by the shortest way to the new direction, which keeps
    // the rings from twisting against each other. Adding both directions tilts the ring halfway at
    // a bend.
    frame = FromToRotation(frame * kForward, in + out) * frame;
    Polygon& ring = rings.emplace_back(AtDepth(Circle(radius, sides), 0));
    for (Vec3& point : ring) point = path[i] + frame * point;
  }
  Solid solid;
  solid.AddLoft(rings);
  return solid;
}

Solid Coil(float radius, float height, float turns, float wireRadius, int sides) {
  // `sides` counts the steps in one turn: 2.5 turns with 12 sides make 30 steps.
  const int steps = std::max(2, RoundToInt(turns * static_cast<float>(sides)));
  std::vector<Vec3> path;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 plan = OnCircle(turns * Share(i, steps)) * radius;
    path.emplace_back(plan.x, height * Share(i, steps), plan.y);
  }
  return Tube(path, wireRadius, kWireSides);
}

Solid Sheet(Outline outline, Axis axis) {
  Solid solid;
  // The face looks along +Z only when its outline is positive.
  solid.Add(AtDepth(Positive(std::move(outline)), 0));
  return Along(axis, std::move(solid));
}

Solid Disc(float radius, int sides, Axis axis) { return Sheet(Circle(radius, sides), axis); }

}  // namespace engine::shapes
