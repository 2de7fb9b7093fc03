/*
 * Turns the shape keys of a part into a `ShapeMaker`. `ReadShape` finds the kind in a table and
 * calls its reader, which checks the options and binds plain values to a function from `shapes`.
 * Bad content therefore fails while it is read, and the maker can run later without the fields.
 * `Tapered` may wrap the result in one more step.
 */
#include "engine/modelling/recipe/shape_reading.h"

#include <fmt/format.h>

#include "engine/content/codec.h"
#include "engine/modelling/geometry/shapes.h"

namespace engine {
namespace {

using shapes::Axis;

/// The gap between two levels of ground patches: the least that a distant camera tells apart.
constexpr float kLevelHeight = 0.02f;

float Positive(const ContentValue& content) {
  const auto value = content.As<float>();
  if (value <= 0) content.Fail("expected a number above 0");
  return value;
}

// Reads exactly `N` numbers, each above 0; a shorter or longer list fails.
template <int N>
glm::vec<N, float> Sizes(const ContentValue& content) {
  const std::vector<ContentValue> items = content.Items();
  if (items.size() != N) content.Fail(fmt::format("expected {} sizes", N));
  glm::vec<N, float> sizes;
  for (int i = 0; i < N; ++i) sizes[i] = Positive(items[i]);
  return sizes;
}

// Zero stands for a missing key only: a written 0 goes through `Positive` and fails.
float PositiveOrZero(PartFields& fields, std::string_view key) {
  return fields.Has(key) ? Positive(fields[key]) : 0;
}

int Sides(PartFields& fields, int usual = 12) {
  const int sides = fields["sides"].Or(usual);
  if (sides < 3 || sides > 64) fields["sides"].Fail("expected 3 to 64 sides");
  return sides;
}

template <class Point>
std::vector<Point> Line(const ContentValue& content) {
  // Checked first, since a single point gives no line to follow.
  if (content.json.Size() < 2) content.Fail("expected at least two points");
  return content.As<std::vector<Point>>();
}

/// Either the size of a rectangle, or corners of which each may have a radius.
Outline ReadOutline(PartFields& fields, const ContentValue& content) {
  const std::vector<ContentValue> items = content.Items();
  // Read before the two forms part, so that "round" is noted as known in both.
  const float round = PositiveOrZero(fields, "round");
  // A number in first place means a width and a height; corners are arrays themselves.
  if (!items.empty() && items[0].json.IsNumber()) return Rectangle(Sizes<2>(content), round);
  std::vector<Corner> corners;
  for (const ContentValue& item : items) {
    // With a "round" of 0.5, the corner [2, 1] gets that radius, while [2, 1, 0.2] keeps its own
    // 0.2.
    const Vec3 corner = item.json.Size() == 3 ? item.As<Vec3>() : Vec3(item.As<Vec2>(), round);
    corners.push_back({Vec2(corner), corner.z});
  }
  Outline outline = RoundCorners(corners);
  // Corners on one line, or too few of them, have no area and would leave nothing to fill.
  if (SignedArea(outline) == 0) content.Fail("the outline encloses nothing");
  return outline;
}

ShapeMaker ReadBox(PartFields& fields, const ContentValue& value) {
  const Vec3 size = Sizes<3>(value);
  const float bevel = PositiveOrZero(fields, "bevel");
  // Rounding applies to the upright edges alone: the X and Z sizes become a rounded rectangle,
  // which is then extruded along Y by the height.
  if (!fields.Has("round")) return std::bind_front(shapes::Box, size, bevel);
  return std::bind_front(shapes::Extrude, Rectangle({size.x, size.z}, Positive(fields["round"])),
                         size.y, bevel, Axis::Y);
}

ShapeMaker ReadWedge(PartFields&, const ContentValue& value) {
  return std::bind_front(shapes::Wedge, Sizes<3>(value));
}

ShapeMaker ReadCylinder(PartFields& fields, const ContentValue& value) {
  const Vec2 size = Sizes<2>(value);
  return std::bind_front(shapes::Cylinder, size.x, size.y, Sides(fields),
                         PositiveOrZero(fields, "bevel"), fields["axis"].Or(Axis::Y));
}

ShapeMaker ReadCone(PartFields& fields, const ContentValue& value) {
  const Vec2 size = Sizes<2>(value);
  return std::bind_front(shapes::Cone, size.x, size.y, Sides(fields), fields["axis"].Or(Axis::Y));
}

// One number is the radius in all directions; three give one for each axis.
ShapeMaker ReadSphere(PartFields& fields, const ContentValue& value) {
  const Vec3 radii = value.json.IsNumber() ? Vec3(Positive(value)) : Sizes<3>(value);
  return std::bind_front(shapes::Sphere, radii, Sides(fields, 8));
}

ShapeMaker ReadRing(PartFields& fields, const ContentValue& value) {
  const Vec2 size = Sizes<2>(value);
  return std::bind_front(shapes::Ring, size.x, size.y, Sides(fields), fields["axis"].Or(Axis::Y));
}

ShapeMaker ReadLathe(PartFields& fields, const ContentValue& value) {
  return std::bind_front(shapes::Lathe, Line<Vec2>(value), Sides(fields),
                         fields["axis"].Or(Axis::Y));
}

// Stands along Z unless told otherwise, unlike cylinders, cones, rings and lathes, which default
// to Y.
ShapeMaker ReadExtrusion(PartFields& fields, const ContentValue& value) {
  return std::bind_front(shapes::Extrude, ReadOutline(fields, value), Positive(fields["depth"]),
                         PositiveOrZero(fields, "bevel"), fields["axis"].Or(Axis::Z));
}

ShapeMaker ReadTube(PartFields& fields, const ContentValue& value) {
  // "radius" has no default here, so it must be given along with the line.
  return std::bind_front(shapes::Tube, Line<Vec3>(value), Positive(fields["radius"]),
                         Sides(fields, 6));
}

ShapeMaker ReadCoil(PartFields& fields, const ContentValue& value) {
  const Vec3 size = Sizes<3>(value);
  return std::bind_front(shapes::Coil, size.x, size.y, size.z, Positive(fields["radius"]),
                         Sides(fields));
}

ShapeMaker ReadPanel(PartFields& fields, const ContentValue& value) {
  return std::bind_front(shapes::Sheet, ReadOutline(fields, value), fields["axis"].Or(Axis::Z));
}

ShapeMaker ReadDisc(PartFields& fields, const ContentValue& value) {
  return std::bind_front(shapes::Disc, Positive(value), Sides(fields), fields["axis"].Or(Axis::Z));
}

// Lays a flat outline just above the ground, higher by level so that overlapping patches stay
// apart: level 1, the default, lies at 0.02 and level 3 at 0.06.
ShapeMaker ReadPatch(PartFields& fields, const ContentValue& value) {
  const float height = kLevelHeight * fields["level"].Or(1.0f);
  return [outline = ReadOutline(fields, value), height] {
    Solid sheet = shapes::Sheet(outline, Axis::Y);
    sheet.Transform(ComposeMatrix(kUp * height, Quat(), Vec3(1)));
    return sheet;
  };
}

struct ShapeKind {
  std::string_view key;
  ShapeMaker (*read)(PartFields& fields, const ContentValue& value);
};

// The order matters when a part names two shapes: the earlier one here is read, and the other key
// is left for `RefuseUnread` to reject. The order is also that of the error message.
constexpr ShapeKind kShapeKinds[] = {
    {"box", ReadBox},       {"wedge", ReadWedge}, {"cylinder", ReadCylinder}, {"cone", ReadCone},
    {"sphere", ReadSphere}, {"ring", ReadRing},   {"extrude", ReadExtrusion}, {"lathe", ReadLathe},
    {"tube", ReadTube},     {"coil", ReadCoil},   {"panel", ReadPanel},       {"disc", ReadDisc},
    {"patch", ReadPatch}};

// Adds the taper after the shape is made, and returns the maker unwrapped if neither key is there.
// With only one of them, the other takes a value that changes nothing: a scale of 1 or a shift of
// 0.
ShapeMaker Tapered(ShapeMaker shape, PartFields& fields) {
  if (!fields.Has("taper") && !fields.Has("shift")) return shape;
  const ContentValue taper = fields["taper"];
  // A single number narrows X and Z alike, so 0.5 halves the top both ways.
  const Vec2 scale = taper.json.IsNumber() ? Vec2(taper.As<float>()) : taper.Or(Vec2(1));
  return [shape = std::move(shape), scale, shift = fields["shift"].Or(Vec2(0))] {
    Solid solid = shape();
    solid.Taper(scale, shift);
    return solid;
  };
}

}  // namespace

ShapeMaker ReadShape(PartFields& fields) {
  std::vector<std::string_view> keys;
  for (const auto& [key, read] : kShapeKinds) {
    if (fields.Has(key)) return Tapered(read(fields, fields[key]), fields);
    keys.push_back(key);
  }
  // No return follows, so this relies on `Fail` not coming back.
  fields.Whole().Fail(fmt::format("expected a model, a group or one of {}", fmt::join(keys, ", ")));
}

}  // namespace engine
