/*
 * Works out where the copies of a repeated object stand and which parameters each one gets.
 * `ReadRepeat` lets `Arrange` choose a layout by the keys that are present, then numbers the
 * copies in the order the layout made them. The list and the grid are both built on `AlongLine`.
 */
#include "engine/content/repeat.h"

#include "engine/animation/spline_content.h"
#include "engine/content/codec.h"

namespace engine {
namespace {

constexpr int kMaxCopies = 10'000;

int ReadCount(const ContentValue& content) {
  const int count = content.As<int>();
  if (count < 0 || count > kMaxCopies) content.Fail("the count is out of range");
  return count;
}

std::vector<Repetition> AlongLine(const ContentValue& repeat, int count) {
  const Vec3 step = repeat["step"].Or(Vec3());
  const Quat turn = repeat["turn"].Or(Quat());
  std::vector<Repetition> copies(count);
  // The first copy keeps the default position and rotation. Positions are multiples of the step,
  // while turns build up from copy to copy: a step of 2 along x puts three copies at 0, 2 and 4.
  for (int i = 1; i < count; ++i) {
    copies[i] = {step * static_cast<float>(i), turn * copies[i - 1].rotation};
  }
  return copies;
}

std::vector<Repetition> ForEachEntry(const ContentValue& repeat) {
  repeat.AllowOnly({"each", "step", "turn"});
  const std::vector<ContentValue> entries = repeat["each"].Items();
  std::vector<Repetition> copies = AlongLine(repeat, static_cast<int>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    const Json& entry = entries[i].json;
    // An entry that is an object supplies the parameters by name; any other, such as "red",
    // becomes the parameter "item". This has to follow `AlongLine`, which builds the copies.
    copies[i].parameters = entry.IsObject() ? entry : Json::Object({{"item", entry}});
  }
  return copies;
}

std::vector<Repetition> OnGrid(const ContentValue& repeat) {
  repeat.AllowOnly({"columns", "rows", "step", "rowStep"});
  const int columns = ReadCount(repeat["columns"]), rows = ReadCount(repeat["rows"]);
  // Both factors are at most 10,000 by now, so the product fits in an `int`.
  if (columns * rows > kMaxCopies) repeat.Fail("the grid is too large");
  const Vec3 rowStep = repeat["rowStep"].As<Vec3>();
  std::vector<Repetition> copies;
  for (int row = 0; row < rows; ++row) {
    // Copies run row by row: with three columns, index 3 starts the second row.
    for (const Repetition& copy : AlongLine(repeat, columns)) {
      copies.push_back({copy.position + rowStep * static_cast<float>(row)});
    }
  }
  return copies;
}

/// As many gaps as come nearest to the spacing, so that the copies still reach both ends.
int GapsForSpacing(const ContentValue& spacing, double length) {
  const double gaps = length / spacing.As<double>();
  // Written as a negation so that NaN, from a zero length over a zero spacing, fails too.
  if (!(gaps >= 0 && gaps < kMaxCopies)) spacing.Fail("the spacing is out of range");
  // A length of 10 with a spacing of 3 gives 3 gaps, and a very short path still gets one.
  return std::max(RoundToInt(gaps), 1);
}

std::vector<Repetition> AlongSpline(const ContentValue& repeat) {
  repeat.AllowOnly({"spline", "count", "spacing", "from", "to", "upright"});
  const auto path = repeat["spline"].As<SplinePath>();
  const double from = repeat["from"].Or(0.0);
  const double span = repeat["to"].Or(path.IsClosed() ? from + 1 : 1.0) - from;
  const bool upright = repeat["upright"].Or(false);
  // On a whole lap a copy at the end would stand on the first.
  const int atEnd = path.IsClosed() && std::abs(span) > 1 - 1e-9 ? 0 : 1;
  const int count = repeat.json.Contains("spacing")
                        ? GapsForSpacing(repeat["spacing"], std::abs(span) * path.Length()) + atEnd
                        : ReadCount(repeat["count"]);

  std::vector<Repetition> copies;
  for (int i = 0; i < count; ++i) {
    // Five copies on an open path divide the span by 4 and so reach its end; four on a whole lap
    // also divide by 4 and stop a quarter before it. The lower limit of 1 avoids dividing by zero
    // for a single copy.
    const SplineSample place = path.Evaluate(from + span * i / std::max(count - atEnd, 1));
    copies.push_back({place.position, upright ? LookRotation(ProjectOnPlane(place.forward, kUp))
                                              : place.Rotation()});
  }
  return copies;
}

std::vector<Repetition> Arrange(const ContentValue& repeat) {
  // The order matters where forms share keys: "count" may also belong to a spline, so the plain
  // line comes last.
  if (repeat.json.Contains("each")) return ForEachEntry(repeat);
  if (repeat.json.Contains("spline")) return AlongSpline(repeat);
  if (repeat.json.Contains("rows")) return OnGrid(repeat);
  repeat.AllowOnly({"count", "step", "turn"});
  return AlongLine(repeat, ReadCount(repeat["count"]));
}

}  // namespace

std::vector<Repetition> ReadRepeat(const ContentValue& repeat) {
  std::vector<Repetition> copies = Arrange(repeat);
  for (int index = 0; Repetition& copy : copies) {
    copy.parameters.Set("index", index);
    copy.parameters.Set("number", ++index);
  }
  return copies;
}

}  // namespace engine
