/*
 * Simulates the particles of one system. `Advance` moves those in flight, removes the expired and
 * then lets `Emit` add new ones, so that a newborn is not moved twice in its first frame. `Emit`
 * joins the steady stream with the burst that `AdvanceRound` reports, and has `Spawn` draw each
 * particle's values from the swarm's own generator. The order of those draws is part of the result
 * for a given seed.
 */
#include "engine/render/effects/particle_swarm.h"

#include "engine/render/effects/even_steps.h"

namespace engine {
namespace {

using Shape = ParticleRecipe::Shape;

/// An emitter that moved farther in one frame was put there, and leaves no streak on the way.
constexpr float kLongestStride = 10;

struct Launch {
  Vec3 position;
  Vec3 heading;
};

// Position and heading are in the emitter's space. A sphere ignores direction and angle; the other
// shapes take a bearing around the direction and tilt the heading towards it.
Launch DrawLaunch(const ParticleRecipe& recipe, Random& random) {
  if (recipe.shape == Shape::Sphere) {
    const Vec3 outwards = random.OnUnitSphere();
    return {outwards * recipe.radius * random.Value(), outwards};
  }
  const float bearing = random.Range(0.0f, 2 * kPi);
  const Vec3 outwards =
      LookRotation(recipe.direction) * Vec3(std::cos(bearing), std::sin(bearing), 0);
  // The root spreads births evenly over a disc's area: half of them land beyond 0.71 of the
  // radius. One share sets both distance and tilt, so a cone's outer particles lean the most.
  const float share = recipe.shape == Shape::Ring ? 1 : std::sqrt(random.Value());
  const float tilt = Radians(recipe.angle) * share;
  const Vec3 heading = Normalized(recipe.direction) * std::cos(tilt) + outwards * std::sin(tilt);
  if (recipe.shape != Shape::Box) return {outwards * recipe.radius * share, heading};
  return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * recipe.boxSize, heading};
}

void Fly(Particle& particle, Vec3 gravity, float drag, float seconds) {
  particle.age += seconds;
  // Dividing slows without ever reversing, however long the step: with drag 2 over 0.5 s a speed
  // of 10 becomes 5.
  particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
  particle.position += particle.velocity * seconds;
}

}  // namespace

float Particle::SizeNow(const ParticleRecipe& recipe) const {
  return size * SampleEvenSteps(recipe.sizeOverLife, age / lifetime, 1.0f);
}

Color Particle::ColorNow(const ParticleRecipe& recipe) const {
  return color * SampleEvenSteps(recipe.colorOverLife, age / lifetime, kWhite);
}

void ParticleSwarm::Start() {
  isEmitting = true;
  hasBurst = false;
  roundTime = 0;
  owed = 0;
  // Forgets the old place, so that movement between rounds earns no particles by the metre.
  lastPlace.reset();
}

void ParticleSwarm::Advance(const ParticleRecipe& recipe, const Mat4& emitter, float seconds) {
  Vec3 gravity = -kUp * recipe.gravity;
  if (recipe.space == ParticleRecipe::Space::Local) {
    // A vector times a matrix applies the transpose, which turns the world's up into the emitter's
    // space. Normalizing takes the scale out again.
    gravity = Normalized(kUp * glm::mat3(emitter)) * -recipe.gravity;
  }
  // As `Fly`, with the drag's division made once for the whole swarm.
  const Vec3 fall = gravity * seconds;
  const float kept = 1 / (1 + recipe.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + fall) * kept;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
  // A frame of no length emits nothing, not even a burst that is due.
  if (isEmitting && seconds > 0) Emit(recipe, emitter, seconds);
}

void ParticleSwarm::Emit(const ParticleRecipe& recipe, const Mat4& emitter, float seconds) {
  const Vec3 place = emitter[3];
  // The first frame after `Start` has no last place and so a stride of zero.
  Vec3 stride = place - std::exchange(lastPlace, place).value_or(place);
  if (Length(stride) > kLongestStride) stride = Vec3(0);
  owed += std::max(recipe.rate * seconds + recipe.ratePerMetre * Length(stride), 0.0f);
  // Whole particles are born and the rest is carried over: a rate of 100 over 0.016 s earns 1.6,
  // so one is born and 0.6 waits for the next frame.
  const int steady = static_cast<int>(owed);
  owed -= static_cast<float>(steady);

  const bool isInWorld = recipe.space == ParticleRecipe::Space::World;
  const int room = recipe.maxParticles - static_cast<int>(particles.size());
  // Births beyond the room are dropped, not put off, as `owed` has already been reduced. The room
  // is negative if the limit was lowered meanwhile, and then none are born.
  const int count = std::min(steady + AdvanceRound(recipe, seconds), room);
  for (int born = 0; born < count; ++born) {
    Particle& particle = particles.emplace_back(Spawn(recipe, isInWorld ? emitter : Mat4(1)));
    // Burst particles come after the steady ones and start at the emitter with age 0.
    if (born >= steady) continue;
    // A steady stream is spread over the frame, or a fast car would leave clumps.
    const float earlier = static_cast<float>(born) / static_cast<float>(steady);
    // Of four steady births the flights begin 0, 1/4, 1/2 and 3/4 of the frame ago, each from
    // where the emitter was then.
    Fly(particle, Vec3(0), recipe.drag, seconds * earlier);
    if (isInWorld) particle.position -= stride * earlier;
  }
}

int ParticleSwarm::AdvanceRound(const ParticleRecipe& recipe, float seconds) {
  roundTime += seconds;
  const bool isOver = roundTime >= recipe.duration;
  // The end of a round also releases the burst, so a delay longer than the round does not lose it.
  const bool bursts = !hasBurst && (roundTime >= recipe.burstDelay || isOver);
  hasBurst = (hasBurst || bursts) && !isOver;
  if (isOver) {
    // Keeps the overshoot, so loops do not drift: 1.05 s into a round of 1 s leaves 0.05. One call
    // ends at most one round.
    roundTime -= recipe.duration;
    isEmitting = recipe.loop;
  }
  return bursts ? recipe.burst : 0;
}

Particle ParticleSwarm::Spawn(const ParticleRecipe& recipe, const Mat4& emitter) {
  const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const Launch launch = DrawLaunch(recipe, random);
  Particle particle;
  particle.position = emitter * Vec4(launch.position, 1);
  particle.velocity = glm::mat3(emitter) * launch.heading * draw(recipe.speed);
  particle.velocity *= recipe.speedMultiplier;
  particle.rotation = random.Rotation();
  particle.spin = random.OnUnitSphere();
  particle.spin *= draw(recipe.spin);
  particle.color = recipe.colors.empty() ? kWhite : random.Pick(recipe.colors);
  // The length of the matrix's first column is the scale along X. For local particles the matrix
  // is the identity, and the scale comes in when they are drawn.
  particle.size = draw(recipe.size) * Length(emitter[0]);
  // Keeps age / lifetime finite.
  particle.lifetime = std::max(draw(recipe.lifetime), 0.001f);
  return particle;
}

}  // namespace engine
