/*
 * Builds outlines as chains of points and measures pixels against them. Curves become short lines
 * as they are added, so the rest of the code deals with straight segments alone. Distances gives
 * the distance to the nearest segment, and SignedDistances adds a sign from the winding number of
 * each pixel. Chains get a point as soon as they are made, and Pen, Close and CrossingsOfRow rely
 * on that.
 */
#include "engine/ui/raster/vector_path.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// A multiple of four, so that a rounded corner gets a whole number of steps. At radius 100 the
// lines stray about 0.12 from the true circle.
constexpr int kStepsPerTurn = 64;
constexpr int kStepsPerQuadratic = 6;
constexpr int kStepsPerCubic = 16;

// Zero turns point to -Y, which is up in grids with the top row first, and a quarter turn points
// to +X, so growing turns run clockwise.
Vec2 Direction(float turns) { return {std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi)}; }

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

void LowerSquaredDistances(PixelGrid<float>& squared, Vec2 from, Vec2 to, float reach) {
  const Vec2 size(squared.Size());
  // Clamped before the conversion, so that far-off points still fit an int. The extra 1 below
  // makes up for the fraction cut off an exclusive end.
  const glm::ivec2 first(glm::clamp(glm::min(from, to) - reach, Vec2(0), size));
  const glm::ivec2 end(glm::clamp(glm::max(from, to) + reach + 1.0f, Vec2(0), size));
  const Vec2 line = to - from;
  // Dividing by the squared length makes the dot product below a fraction of the segment. The
  // floor covers segments of no length, which then act as a single point.
  const Vec2 projector = line / std::max(glm::dot(line, line), 1e-12f);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 point = Vec2(x, y) + 0.5f - from;
      // Clamping measures past the ends to the end point: from (0, 0) to (10, 0), the point (12,
      // 3) has fraction 1.2, gap (2, 3) and squared distance 13.
      const Vec2 gap = point - line * Clamp01(glm::dot(point, projector));
      squared.At(x, y) = std::min(squared.At(x, y), glm::dot(gap, gap));
    }
  }
}

class PathReader {
 public:
  explicit PathReader(std::string_view path) : rest(path) {}

  bool AtEnd() {
    // Spaces and commas are the only separators. When nothing else is left the search returns
    // npos, which the minimum turns into the full length.
    rest.remove_prefix(std::min(rest.find_first_not_of(" ,"), rest.size()));
    return rest.empty();
  }

  /// Numbers without a letter before them repeat the last command.
  char Command() {
    // Needs text left, so AtEnd comes first. "M0 0 9 0 9 9" is one move and two lines. Numbers
    // after Z or at the very start give '?', which FromPath rejects.
    if (rest.front() < 'A')
      return command = (command == 'M' ? 'L' : command == 'Z' ? '?' : command);
    command = rest.front();
    rest.remove_prefix(1);
    return command;
  }

  // Braces fix the order of the two reads, x before y; arguments in parentheses could be evaluated
  // either way round.
  Vec2 Point() { return Vec2{Number(), Number()}; }

  [[noreturn]] void Fail() const {
    throw std::invalid_argument(fmt::format("the path cannot be read before \"{}\"", rest));
  }

 private:
  float Number() {
    float number = 0;
    if (AtEnd()) Fail();
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // from_chars also accepts "inf" and "nan", which would spoil every later calculation. It stops
    // at the first character that does not fit, so "5-3" reads as 5 and -3.
    if (error != std::errc() || !std::isfinite(number)) Fail();
    rest.remove_prefix(end - rest.data());
    return number;
  }

  std::string_view rest;
  char command = '?';
};

}  // namespace

VectorPath VectorPath::Ellipse(Vec2 center, Vec2 radii) {
  VectorPath ellipse;
  for (int step = 0; step < kStepsPerTurn; ++step) {
    ellipse.LineTo(center + Direction(Fraction(step, kStepsPerTurn)) * radii);
  }
  ellipse.Close();
  return ellipse;
}

VectorPath VectorPath::RoundedBox(const Rect& rect, float radius) {
  constexpr int kStepsPerCorner = kStepsPerTurn / 4;
  // Limited so that opposite corners do not overlap: a box of 40 by 20 takes at most 10.
  radius = std::min({radius, rect.Width() / 2, rect.Height() / 2});
  const Rect centers = rect.Expanded(-radius);
  VectorPath box;
  int firstStep = 0;
  for (const Vec2 corner : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)}) {
    // Both ends of the quarter turn are included; the straight sides are the lines from one
    // corner's last point to the next one's first.
    for (int step = firstStep; step <= firstStep + kStepsPerCorner; ++step) {
      box.LineTo(centers.At(corner) + Direction(Fraction(step, kStepsPerTurn)) * radius);
    }
    firstStep += kStepsPerCorner;
  }
  box.Close();
  return box;
}

VectorPath VectorPath::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
  VectorPath star;
  // Even steps are tips and odd ones notches, so 5 points take 10 steps, with the first tip
  // pointing up.
  for (int step = 0; step < points * 2; ++step) {
    const float radius = step % 2 == 0 ? outerRadius : innerRadius;
    star.LineTo(center + Direction(Fraction(step, points * 2)) * radius);
  }
  star.Close();
  return star;
}

VectorPath VectorPath::FromPath(std::string_view path) {
  VectorPath outline;
  for (PathReader reader(path); !reader.AtEnd();) {
    const char command = reader.Command();
    if (command == 'M') {
      outline.MoveTo(reader.Point());
    } else if (command == 'L') {
      outline.LineTo(reader.Point());
    } else if (command == 'Q') {
      // Read in a statement of its own, because the order in which arguments are evaluated is not
      // fixed.
      const Vec2 control = reader.Point();
      outline.CurveTo(control, reader.Point());
    } else if (command == 'C') {
      const Vec2 firstControl = reader.Point();
      const Vec2 secondControl = reader.Point();
      outline.CurveTo(firstControl, secondControl, reader.Point());
    } else if (command == 'Z') {
      outline.Close();
    } else {
      reader.Fail();
    }
  }
  return outline;
}

void VectorPath::MoveTo(Vec2 point) { chains.push_back({point}); }

void VectorPath::LineTo(Vec2 point) {
  if (chains.empty()) chains.emplace_back();
  chains.back().push_back(point);
}

void VectorPath::CurveTo(Vec2 control, Vec2 end) {
  const Vec2 start = Pen();
  // Starts at 1 because the pen's point is already in the chain. The end is added as given, free
  // of rounding.
  for (int step = 1; step < kStepsPerQuadratic; ++step) {
    const float t = Fraction(step, kStepsPerQuadratic);
    LineTo(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
  }
  LineTo(end);
}

void VectorPath::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
  const Vec2 start = Pen();
  for (int step = 1; step < kStepsPerCubic; ++step) {
    const float t = Fraction(step, kStepsPerCubic);
    const Vec2 middle = Lerp(firstControl, secondControl, t);
    LineTo(Lerp(Lerp(Lerp(start, firstControl, t), middle, t),
                Lerp(middle, Lerp(secondControl, end, t), t), t));
  }
  LineTo(end);
}

void VectorPath::Close() {
  // Repeats the first point, since Distances measures only between neighbours in a chain. A LineTo
  // after this carries on in the same chain.
  if (!chains.empty()) LineTo(chains.back().front());
}

void VectorPath::Append(const VectorPath& other) {
  // `other` must be a different path: a vector cannot insert a range of its own elements.
  chains.insert(chains.end(), other.chains.begin(), other.chains.end());
}

Vec2 VectorPath::Pen() const { return chains.empty() ? Vec2(0) : chains.back().back(); }

Rect VectorPath::Extent() const {
  // The pen is one of the points and so widens nothing; an empty path gives an empty box at zero.
  Rect extent{Pen(), Pen()};
  for (const std::vector<Vec2>& chain : chains) {
    for (const Vec2 point : chain) extent = extent.Union({point, point});
  }
  return extent;
}

VectorPath VectorPath::Transformed(const Transform2D& transform) const {
  VectorPath moved = *this;
  for (std::vector<Vec2>& chain : moved.chains) {
    for (Vec2& point : chain) point = transform.Apply(point);
  }
  return moved;
}

PixelGrid<float> VectorPath::Distances(glm::ivec2 size, float reach) const {
  // Starting at the squared reach caps the result at `reach`. Squares are kept until the end, so
  // each pixel needs one root however many segments come near it.
  PixelGrid<float> distances(size, reach * reach);
  for (const std::vector<Vec2>& chain : chains) {
    for (size_t i = 1; i < chain.size(); ++i) {
      LowerSquaredDistances(distances, chain[i - 1], chain[i], reach);
    }
  }
  for (float& distance : distances) distance = std::sqrt(distance);
  return distances;
}

PixelGrid<float> VectorPath::SignedDistances(glm::ivec2 size, float reach) const {
  PixelGrid<float> distances = Distances(size, reach);
  for (int y = 0; y < size.y; ++y) {
    const std::vector<Crossing> crossings = CrossingsOfRow(static_cast<float>(y) + 0.5f);
    auto next = crossings.begin();
    int winding = 0;
    for (int x = 0; x < size.x; ++x) {
      // The crossings are sorted by x, so `next` only moves forward along the row.
      for (; next != crossings.end() && next->x < static_cast<float>(x) + 0.5f; ++next) {
        winding += next->direction;
      }
      // Positive inside, negative outside. A loop within another is a hole if it runs the opposite
      // way, 1 - 1 = 0, but stays filled if it runs the same way.
      if (winding == 0) distances.At(x, y) *= -1;
    }
  }
  return distances;
}

std::vector<VectorPath::Crossing> VectorPath::CrossingsOfRow(float y) const {
  std::vector<Crossing> crossings;
  for (const std::vector<Vec2>& chain : chains) {
    // Starting from the last point closes an open chain for the winding, though Distances does not
    // measure to that added side.
    Vec2 from = chain.back();
    for (const Vec2 to : chain) {
      // A point exactly on the row counts as above it, so a line passing through a corner there is
      // counted once. Level segments do not count, which keeps the division below from dividing by
      // zero.
      if ((from.y <= y) != (to.y <= y)) {
        const float x = LerpUnclamped(from.x, to.x, (y - from.y) / (to.y - from.y));
        crossings.push_back({x, to.y > from.y ? 1 : -1});
      }
      from = to;
    }
  }
  std::ranges::sort(crossings, {}, &Crossing::x);
  return crossings;
}

}  // namespace engine
