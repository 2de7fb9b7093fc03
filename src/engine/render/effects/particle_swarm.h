#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/effects/particle_recipe.h"

namespace engine {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Quat rotation;
  /// The axis, as long as the degrees a second.
  Vec3 spin;
  Color color;
  float size = 0;
  float age = 0;
  float lifetime = 0;

  float SizeNow(const ParticleRecipe& recipe) const;
  Color ColorNow(const ParticleRecipe& recipe) const;
};

/// The births, flights and deaths of one system's particles. It draws from a generator of its own,
/// so that an effect never changes the game's luck.
class ParticleSwarm {
 public:
  explicit ParticleSwarm(std::uint64_t seed = 0) : random(seed) {}

  /// Begins a round of emission; the particles in flight stay.
  void Start();
  void Stop() { isEmitting = false; }
  void Clear() { particles.clear(); }
  /// `emitter` is from the system's space to the world.
  void Advance(const ParticleRecipe& recipe, const Mat4& emitter, float seconds);

  bool IsEmitting() const { return isEmitting; }
  /// In the world or in the system's space, as the recipe says.
  const std::vector<Particle>& Particles() const { return particles; }

 private:
  void Emit(const ParticleRecipe& recipe, const Mat4& emitter, float seconds);
  /// Moves the round's clock on and returns how many particles burst meanwhile.
  int AdvanceRound(const ParticleRecipe& recipe, float seconds);
  Particle Spawn(const ParticleRecipe& recipe, const Mat4& emitter);

  Random random;
  std::vector<Particle> particles;
  bool isEmitting = false;
  bool hasBurst = false;
  float roundTime = 0;
  /// The fraction of a particle that the rates have earned so far.
  float owed = 0;
  std::optional<Vec3> lastPlace;
};

}  // namespace engine
