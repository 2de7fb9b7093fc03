/*
 * Builds, measures and reshapes flat polygons and breaks them into triangles by cutting off ears.
 * The sign of `Turn` carries the direction throughout: it is twice a triangle's area, positive
 * when the corners run from +X towards +Y. `Triangulate` returns indices into the outline it is
 * given, so holes have to be joined in with `CutHole` before that call.
 */
#include "engine/modelling/geometry/outline.h"

#include <numeric>

namespace engine {
namespace {

constexpr float kNoArea = 1e-7f;

float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 Direction(Vec2 from, Vec2 to) { return Normalized(Vec3(to - from, 0)); }

template <class Ring>
const auto& Before(const Ring& ring, size_t i) {
  // Adding the size first keeps the unsigned index from wrapping below zero when i is 0.
  return ring[(i + ring.size() - 1) % ring.size()];
}

template <class Ring>
const auto& After(const Ring& ring, size_t i) {
  return ring[(i + 1) % ring.size()];
}

void AddArc(Outline& outline, Vec2 before, Corner corner, Vec2 after) {
  const auto toward = [&](Vec2 end) {
    // No arc takes more than half an edge, so neighbouring arcs cannot overlap: a radius of 3 on
    // an edge of length 4 is held to 2.
    const float reach = std::min(corner.radius, glm::distance(corner.point, end) / 2);
    return corner.point + Direction(corner.point, end) * reach;
  };
  const int steps = corner.radius > 1.5f ? 5 : corner.radius > 0.4f ? 3 : 2;
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    // A quadratic Bézier curve with the corner as its control point. At radius 0 every step lands
    // on the corner, and the distance check below keeps just one point.
    const Vec2 point =
        Lerp(Lerp(toward(before), corner.point, t), Lerp(corner.point, toward(after), t), t);
    if (outline.empty() || glm::distance(outline.back(), point) > 1e-4f) outline.push_back(point);
  }
}

/// Whether the corner `i` of what is `left` of a positive outline can be cut off as a triangle.
bool IsEar(const Outline& outline, const std::vector<size_t>& left, size_t i) {
  const Vec2 a = outline[Before(left, i)];
  const Vec2 b = outline[left[i]];
  const Vec2 c = outline[After(left, i)];
  // Points equal to a corner of the triangle do not block it, because the slit from `CutHole`
  // repeats points. Other points block it even when they lie on its edge.
  return Turn(a, b, c) > kNoArea && std::ranges::none_of(left, [&](size_t other) {
           const Vec2 p = outline[other];
           return p != a && p != b && p != c && Turn(a, b, p) >= -kNoArea &&
                  Turn(b, c, p) >= -kNoArea && Turn(c, a, p) >= -kNoArea;
         });
}

size_t FlattestCorner(const Outline& outline, const std::vector<size_t>& left) {
  const auto bend = [&](size_t i) {
    return std::abs(Turn(outline[Before(left, i)], outline[left[i]], outline[After(left, i)]));
  };
  size_t flattest = 0;
  for (size_t i = 1; i < left.size(); ++i) {
    if (bend(i) < bend(flattest)) flattest = i;
  }
  return flattest;
}

}  // namespace

float SignedArea(const Outline& outline) {
  // Sums a fan of triangles from the first corner; parts that fall outside a concave shape come
  // out negative and cancel.
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i)
    twice += Turn(outline[0], outline[i], After(outline, i));
  return twice / 2;
}

bool Encloses(const Outline& outline, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = After(outline, i);
    // Counts the edges that a ray towards +X crosses, an odd count being inside. The uneven height
    // test counts a corner at the ray's height once where the outline passes through it.
    if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y))
      inside = !inside;
  }
  return inside;
}

Outline RoundCorners(std::span<const Corner> corners) {
  Outline outline;
  for (size_t i = 0; i < corners.size(); ++i)
    AddArc(outline, Before(corners, i).point, corners[i], After(corners, i).point);
  // The last arc may end where the first began, as when the radius is half the side, and that
  // point must not appear twice.
  if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) <= 1e-4f)
    outline.pop_back();
  return outline;
}

Outline Rectangle(Vec2 size, float cornerRadius) {
  const Vec2 half = size * 0.5f;
  const Corner corners[] = {{-half, cornerRadius},
                            {{half.x, -half.y}, cornerRadius},
                            {half, cornerRadius},
                            {{-half.x, half.y}, cornerRadius}};
  return RoundCorners(corners);
}

Outline Inset(const Outline& outline, float distance) {
  // Holds back needle-sharp corners, whose edges would meet far away.
  constexpr float kSharpest = 0.35f;
  // Left of travel is inwards for a positive outline, and `side` turns that round for a negative
  // one.
  const float side = Sign(SignedArea(outline));
  Outline inset;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 in = Direction(Before(outline, i), outline[i]);
    const Vec2 out = Direction(outline[i], After(outline, i));
    // At a right angle the divisor is 1, so the corner (2, 0) of a positive square inset by 0.5
    // moves to (1.5, 0.5), half a unit from both old edges.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), kSharpest);
    inset.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * side * distance);
  }
  return inset;
}

// Neither outline may be empty. The nearest pair of corners carries the slit.
void CutHole(Outline& outline, const Outline& hole) {
  size_t from = 0;
  size_t to = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    for (size_t j = 0; j < hole.size(); ++j) {
      if (glm::distance(outline[i], hole[j]) < glm::distance(outline[from], hole[to]))
        std::tie(from, to) = std::pair(i, j);
    }
  }
  Outline detour{outline[from]};
  // The loop runs one step past the hole's size to return to its first corner, and the old `from`
  // corner follows the insertion. Two squares thus make 4 + 4 + 2 = 10 points.
  for (size_t j = 0; j <= hole.size(); ++j) detour.push_back(hole[(to + j) % hole.size()]);
  outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(from), detour.begin(), detour.end());
}

std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline) {
  // Mirroring a negative outline lets `IsEar` assume a positive one. The indices still refer to
  // the original, so its triangles keep the original direction.
  Outline positive = outline;
  if (SignedArea(outline) < 0) {
    for (Vec2& point : positive) point.x = -point.x;
  }
  std::vector<size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);

  std::vector<std::array<size_t, 3>> triangles;
  while (left.size() >= 3) {
    size_t ear = 0;
    while (ear < left.size() && !IsEar(positive, left, ear)) ++ear;
    if (ear < left.size()) {
      triangles.push_back({Before(left, ear), left[ear], After(left, ear)});
    } else {
      // Only a sliver or an outline that crosses itself has no ear.
      ear = FlattestCorner(positive, left);
    }
    // One corner goes in each pass, ear or not, so the loop ends after two fewer passes than there
    // are corners.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  return triangles;
}

}  // namespace engine
