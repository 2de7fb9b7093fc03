#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

/// How a particle system's particles are born and how they live. Each `Vec2` is the least and the
/// most of a value that every particle draws for itself.
struct ParticleRecipe {
  enum class Shape {
    /// From a disc of `radius`, up to `angle` off the direction.
    Cone,
    /// From within `radius`, outwards.
    Sphere,
    /// From a circle of `radius` around the direction, `angle` off it and away from the middle.
    Ring,
    /// From within `boxSize`, up to `angle` off the direction.
    Box,
  };
  enum class Space { World, Local };

  /// The seconds of one round of emission.
  float duration = 1;
  bool loop = false;
  /// Particles a second.
  float rate = 0;
  float ratePerMetre = 0;
  /// Particles at once, `burstDelay` seconds into each round.
  int burst = 0;
  float burstDelay = 0;
  int maxParticles = 300;

  Shape shape = Shape::Cone;
  Vec3 direction{0, 1, 0};
  float angle = 25;
  float radius = 0;
  Vec3 boxSize{1};
  Space space = Space::World;

  Vec2 lifetime{1};
  Vec2 speed{2};
  float speedMultiplier = 1;
  /// Metres a second squared, downwards.
  float gravity = 0;
  float drag = 0;
  /// Degrees a second, about an axis of its own.
  Vec2 spin{0};
  Vec2 size{0.5f};
  /// Each particle takes one of these.
  std::vector<Color> colors;
  /// Factors spread evenly from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;
};

}  // namespace engine
