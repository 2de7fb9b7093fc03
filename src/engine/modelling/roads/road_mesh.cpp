/*
 * Sweeps the profiles of road strips along a path into one mesh. `PlaceStations` samples the path
 * once, and all strips share those stations, so they line up with each other. For each side it
 * lies on, a strip gets a `StripSweep`, which writes cross-sections and joins neighbouring ones
 * with triangles. Spans are the gaps between stations, so there is one fewer of them.
 */
#include "engine/modelling/roads/road_mesh.h"

#include <optional>

namespace engine {
namespace {

using Place = RoadStrip::Place;

/// Lets stripes of two, three or four steps meet in rhythm where a circuit closes.
constexpr int kCircuitRhythm = 12;
/// Bends are measured over this many metres each way, so kerbs begin ahead of them.
constexpr double kBendReach = 8;

struct Station {
  SplineSample sample;
  float bendRadius = kInfinity;
};

// Rounds the number of spans so that they fill the path evenly. With a step of 1.5, an open path
// of 100 gets 67 spans, while a closed one gets 72, the nearest multiple of 12.
std::vector<Station> PlaceStations(const SplinePath& path, float step) {
  const int multiple = path.IsClosed() ? kCircuitRhythm : 1;
  const int spans =
      multiple * std::max(1, RoundToInt(path.Length() / step / static_cast<float>(multiple)));
  std::vector<Station> stations;
  for (int i = 0; i <= spans; ++i) {
    const double distance = static_cast<double>(path.Length()) * i / spans;
    const float turn = Angle(path.EvaluateAtDistance(distance - kBendReach).forward,
                             path.EvaluateAtDistance(distance + kBendReach).forward);
    // The last station of a circuit samples distance 0 again, so that both ends share exactly the
    // same points and leave no gap.
    const bool isSeam = path.IsClosed() && i == spans;
    // Radius is arc length over angle: a turn of 90 degrees within the 16 metres gives about 10.2.
    // No turn at all gives infinity, which also avoids dividing by zero.
    stations.push_back({path.EvaluateAtDistance(isSeam ? 0 : distance),
                        turn > 0 ? static_cast<float>(2 * kBendReach) / Radians(turn) : kInfinity});
  }
  return stations;
}

bool RunsStraight(const SplineSample& from, const SplineSample& to) {
  constexpr float kTolerance = 2e-4f;
  return Distance(from.forward, to.forward) < kTolerance && Distance(from.up, to.up) < kTolerance;
}

/// Lays one strip on one side of the road.
class StripSweep {
 public:
  StripSweep(const RoadStrip& strip, float side, float width, std::span<const Station> stations)
      : strip(strip), side(side), halfWidth(width / 2), stations(stations) {}

  // Walks the spans and writes a section only where the colour or the direction changes. A
  // straight run of ten spans in one colour needs just the sections at stations 0 and 10.
  void AddTo(MeshData& mesh, float step, const ColorTable& colors) const {
    // At least one span, as the result is a divisor below. A stripe of 3 with a step of 1 changes
    // colour every three spans.
    const auto stripeSpans = static_cast<size_t>(std::max(1, RoundToInt(strip.stripe / step)));
    const auto colorOf = [&](size_t span) -> std::optional<Color> {
      if (!Covers(span)) return std::nullopt;
      return colors.Find(strip.colors[span / stripeSpans % strip.colors.size()].text);
    };
    std::optional<Color> previous;
    for (size_t span = 0; span + 1 < stations.size(); ++span) {
      const std::optional<Color> color = colorOf(span);
      // A change of colour opens a second section at the same station, so the colours meet sharply
      // and do not blend. After a gap, `previous` is empty and the strip starts anew.
      if (color && color != previous) AddSection(mesh, span, *color);
      previous = color;
      if (!color) continue;
      const bool goesOn = span + 2 < stations.size() && colorOf(span + 1) == color;
      // Leaves out the section in between; the next one written is joined to the last one, across
      // all the spans skipped.
      if (goesOn && RunsStraight(stations[span].sample, stations[span + 2].sample)) continue;
      AddSection(mesh, span + 1, *color);
      JoinLastSections(mesh);
    }
  }

 private:
  // Judges a span by its middle. Of ten spans, the first lies at 0.05, so a strip from 0 to 0.5
  // covers the first five. A bend radius of 0 or less means no limit; otherwise only tighter bends
  // count.
  bool Covers(size_t span) const {
    const float fraction =
        (static_cast<float>(span) + 0.5f) / static_cast<float>(stations.size() - 1);
    return fraction >= strip.from && fraction <= strip.to &&
           (strip.bendRadius <= 0 || stations[span].bendRadius < strip.bendRadius);
  }

  // Profile X depends on the place. On a road 8 wide, 1 means 4 from the middle for `Across`; for
  // a strip at an edge, 0.5 lies outside it, at 4.5 on the right and -4.5 on the left.
  Vec3 PointAt(const SplineSample& sample, size_t index) const {
    Vec2 point = strip.profile[index];
    if (strip.place == Place::Across) {
      point.x *= halfWidth;
    } else if (strip.place != Place::Middle) {
      point.x = (point.x + halfWidth) * side;
    }
    Vec3 position = sample.Offset({point, 0});
    // The last profile point takes its Y as a height in the path's space and not above the road,
    // so the strip reaches down or up to it from wherever the road runs.
    if (strip.toGround && index + 1 == strip.profile.size()) position.y = point.y;
    return position;
  }

  /// Two vertices for each edge of the profile, which keeps its corners sharp.
  void AddSection(MeshData& mesh, size_t station, Color color) const {
    const SplineSample& sample = stations[station].sample;
    for (size_t i = 1; i < strip.profile.size(); ++i) {
      Vec3 left = PointAt(sample, i - 1);
      Vec3 right = PointAt(sample, i);
      // The left side is a mirror image, which would turn its faces over; swapping the ends keeps
      // the normal and the winding as on the right.
      if (side < 0) std::swap(left, right);
      const Vec3 normal = Normalized(Cross(sample.forward, right - left));
      mesh.vertices.insert(mesh.vertices.end(), {{left, normal, color}, {right, normal, color}});
    }
  }

  // Joins the two sections at the end of the mesh, so both must have just been written by this
  // strip. Four profile points make three edges and thus six vertices a section, with two
  // triangles for each edge.
  void JoinLastSections(MeshData& mesh) const {
    const auto size = static_cast<std::uint32_t>(2 * (strip.profile.size() - 1));
    const auto end = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t ahead = end - size; ahead < end; ahead += 2) {
      const std::uint32_t behind = ahead - size;
      mesh.indices.insert(mesh.indices.end(),
                          {behind, ahead, ahead + 1, behind, ahead + 1, behind + 1});
    }
  }

  // Refers to the caller's strip, as `stations` does to its stations, so a sweep must not outlive
  // either.
  const RoadStrip& strip;
  /// -1 on the left edge, otherwise 1.
  float side;
  float halfWidth;
  std::span<const Station> stations;
};

}  // namespace

MeshData BuildRoadMesh(const SplinePath& path, float width, float step,
                       std::span<const RoadStrip> strips, const ColorTable& colors) {
  MeshData mesh;
  // A path without length has no direction to sweep along, so the mesh stays empty.
  if (path.Length() <= 0) return mesh;
  const std::vector<Station> stations = PlaceStations(path, step);
  for (const RoadStrip& strip : strips) {
    if (strip.place == Place::Left || strip.place == Place::Edges)
      StripSweep(strip, -1, width, stations).AddTo(mesh, step, colors);
    // `Edges` is laid on both sides. Strips in the middle or across the road are laid once, with
    // side 1.
    if (strip.place != Place::Left) StripSweep(strip, 1, width, stations).AddTo(mesh, step, colors);
  }
  return mesh;
}

}  // namespace engine
