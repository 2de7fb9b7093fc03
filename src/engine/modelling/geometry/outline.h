#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The corners of a flat shape, which may be concave. The last joins the first.
using Outline = std::vector<Vec2>;

/// A corner that is to be rounded, starting `radius` away along both of its edges.
struct Corner {
  Vec2 point;
  float radius = 0;
};

/// Positive when the outline runs from +X towards +Y.
float SignedArea(const Outline& outline);
bool Encloses(const Outline& outline, Vec2 point);

Outline RoundCorners(std::span<const Corner> corners);
/// Centred on the origin.
Outline Rectangle(Vec2 size, float cornerRadius = 0);
/// Moves every edge inwards; the corners keep their number and order.
Outline Inset(const Outline& outline, float distance);
/// Joins a hole, which runs the other way round, to the outline by a slit of no width.
void CutHole(Outline& outline, const Outline& hole);

/// Triangles of corner indices that run the same way round as the outline.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline);

}  // namespace engine
