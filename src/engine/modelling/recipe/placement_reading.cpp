/*
 * Works out where the copies of a part go. `ReadCopies` starts with one pose at the origin, and
 * each later step takes the list so far and returns a longer or equal one. Because steps multiply,
 * two places, a repeat of three and a circle of four give 24 copies.
 */
#include "engine/modelling/recipe/placement_reading.h"

#include "engine/content/codec.h"

namespace engine {
namespace {

using Copies = std::vector<ModelPart::Copy>;

constexpr int kMostCopies = 1000;

Mat4 Moved(Vec3 offset) { return ComposeMatrix(offset, Quat(), Vec3(1)); }

/// Puts all the copies so far through each of the matrices.
Copies Multiplied(const Copies& copies, const std::vector<Mat4>& matrices) {
  Copies all;
  for (const Mat4& matrix : matrices) {
    // The new matrix stands on the left, so it acts after what the copy has been through. Numbers
    // start afresh: two copies through three matrices get 0 to 5, the first matrix yielding 0 and
    // 1.
    for (const ModelPart::Copy& copy : copies) all.push_back({matrix * copy.matrix, all.size()});
  }
  return all;
}

int ReadCount(const ContentValue& content) {
  const int count = content.As<int>();
  if (count < 1 || count > kMostCopies) content.Fail("expected a count from 1 to 1000");
  return count;
}

Mat4 ReadPose(PartFields& fields) {
  const ContentValue turn = fields["turn"];
  const ContentValue scale = fields["scale"];
  // A single number turns about the up axis; otherwise there is an angle for each axis.
  const Vec3 angles = turn.json.IsNumber() ? kUp * turn.As<float>() : turn.Or(Vec3(0));
  const Vec3 factors = scale.json.IsNumber() ? Vec3(scale.As<float>()) : scale.Or(Vec3(1));
  // The product is 0 as soon as one factor is, which would flatten the shape.
  if (factors.x * factors.y * factors.z == 0) scale.Fail("a scale cannot be 0");
  return ComposeMatrix(Vec3(0), FromEuler(angles), factors);
}

std::vector<Mat4> ReadPlaces(const ContentValue& at) {
  // Tells one place, [1, 0, 2], from a list of them, [[1, 0, 2], [3, 0, 2]], by whether the first
  // item is itself an array.
  const bool isList = at.json.IsArray() && at.json.Size() > 0 && at.json.AsArray()[0].IsArray();
  if (!isList) return {Moved(at.Or(Vec3(0)))};
  std::vector<Mat4> places;
  for (const ContentValue& item : at.Items()) places.push_back(Moved(item.As<Vec3>()));
  return places;
}

Copies Repeated(Copies copies, const ContentValue& repeat) {
  const std::vector<ContentValue> items = repeat.Items();
  if (items.size() % 2 != 0) repeat.Fail("expected pairs of a count and a step");
  for (size_t pair = 0; pair < items.size(); pair += 2) {
    const Vec3 step = items[pair + 1].As<Vec3>();
    std::vector<Mat4> row(ReadCount(items[pair]));
    // The first offset is zero, so the count includes the original: 3 with a step of [2, 0, 0]
    // gives X offsets of 0, 2 and 4. A further pair repeats that whole row.
    for (size_t i = 0; i < row.size(); ++i) row[i] = Moved(step * static_cast<float>(i));
    copies = Multiplied(copies, row);
  }
  return copies;
}

std::vector<Mat4> ReadCircle(const ContentValue& around) {
  std::vector<Mat4> turns(ReadCount(around));
  // Divides by the count and not by one less, so that the last copy does not land on the first: 4
  // gives 0, 90, 180 and 270 degrees.
  const float step = 360 / static_cast<float>(turns.size());
  for (size_t i = 0; i < turns.size(); ++i)
    turns[i] = glm::mat4_cast(AngleAxis(step * static_cast<float>(i), kUp));
  return turns;
}

Copies Mirrored(Copies copies, const ContentValue& mirror) {
  for (const char axis : mirror.As<std::string>()) {
    if (axis < 'X' || axis > 'Z') mirror.Fail("expected one or more of X, Y and Z");
    Mat4 flip(1);
    flip[axis - 'X'] *= -1;
    // Walks over a copy of the list, since adding to a vector during a loop over it would break
    // the loop. Each axis doubles the list, so "XZ" makes four of one, all with the same number.
    for (const ModelPart::Copy& copy : Copies(copies))
      copies.push_back({flip * copy.matrix, copy.number});
  }
  return copies;
}

}  // namespace

std::vector<ModelPart::Copy> ReadCopies(PartFields& fields) {
  Copies copies = Multiplied({{ReadPose(fields)}}, ReadPlaces(fields["at"]));
  if (fields.Has("repeat")) copies = Repeated(copies, fields["repeat"]);
  if (fields.Has("around")) copies = Multiplied(copies, ReadCircle(fields["around"]));
  if (fields.Has("mirror")) copies = Mirrored(copies, fields["mirror"]);
  return copies;
}

}  // namespace engine
