#pragma once

#include <span>

#include "engine/modelling/geometry/outline.h"
#include "engine/modelling/geometry/solid.h"

/// The shapes that models are made of. One that is upright stands on the origin; one that lies
/// along X or Z, and a sphere or a ring, is centred on it.
namespace engine::shapes {

enum class Axis { X, Y, Z };

Solid Box(Vec3 size, float bevel = 0);
/// A ramp that rises towards +Z.
Solid Wedge(Vec3 size);
Solid Cylinder(float radius, float height, int sides, float bevel = 0, Axis axis = Axis::Y);
Solid Cone(float radius, float height, int sides, Axis axis = Axis::Y);
Solid Sphere(Vec3 radii, int sides);
/// A torus around the axis.
Solid Ring(float radius, float thickness, int sides, Axis axis = Axis::Y);

/// Turns a profile of (radius, height) points around the axis. The surface faces outwards where
/// the profile rises, and is closed only where the profile reaches the axis.
Solid Lathe(std::span<const Vec2> profile, int sides, Axis axis = Axis::Y);
/// The outline's points are (z, y) along X, (x, z) along Y and (x, y) along Z.
Solid Extrude(Outline outline, float depth, float bevel = 0, Axis axis = Axis::Z);
/// A pipe through two or more points.
Solid Tube(std::span<const Vec3> path, float radius, int sides);
/// A coil spring.
Solid Coil(float radius, float height, float turns, float wireRadius, int sides);
/// One face without thickness that looks along the positive axis; its points are as in `Extrude`.
Solid Sheet(Outline outline, Axis axis);
Solid Disc(float radius, int sides, Axis axis);

}  // namespace engine::shapes
