/*
 * Ties a particle swarm to a scene object: it decides when the swarm plays, advances it in the
 * late update and hands its particles to the renderer. With a model each particle becomes a mesh
 * item of its own; without one the whole system is a single custom item that draws soft discs. The
 * system is itself the recipe, so the swarm reads the current fields at each step. `Play` sets a
 * flag that `OnLateUpdate` watches, to carry out the stop action once the systems of the family
 * are done.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/content/schema.h"
#include "engine/modelling/model.h"
#include "engine/render/soft_batch.h"
#include "engine/render/view.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// The systems of an object and of its active children, visited without a list, since a car
/// starts and stops its dirt within a physics step, which must allocate nothing.
template <class Each>
void ForEachInFamily(SceneObject& root, Each&& each) {
  root.VisitUntil(Inactive::Skip, [&](SceneObject& object) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
      if (auto* system = dynamic_cast<ParticleSystem*>(&object.ComponentAt(index))) each(*system);
    }
    // False lets the visit go on to the next object.
    return false;
  });
}

// Seeds the swarms, so that systems with the same recipe get different seeds.
PerRun<std::uint64_t> systemsCreated;

void DescribeEmission(Schema<ParticleSystem>& schema) {
  schema.Field("duration", &ParticleRecipe::duration);
  schema.Field("loop", &ParticleRecipe::loop);
  schema.Field("rate", &ParticleRecipe::rate);
  schema.Field("ratePerMetre", &ParticleRecipe::ratePerMetre);
  schema.Field("burst", &ParticleRecipe::burst);
  schema.Field("burstDelay", &ParticleRecipe::burstDelay);
  schema.Field("maxParticles", &ParticleRecipe::maxParticles);
  schema.Field("shape", &ParticleRecipe::shape);
  schema.Field("direction", &ParticleRecipe::direction);
  schema.Field("angle", &ParticleRecipe::angle);
  schema.Field("radius", &ParticleRecipe::radius);
  schema.Field("boxSize", &ParticleRecipe::boxSize);
  schema.Field("space", &ParticleRecipe::space);
}

void DescribeLife(Schema<ParticleSystem>& schema) {
  schema.Field("lifetime", &ParticleRecipe::lifetime);
  schema.Field("speed", &ParticleRecipe::speed);
  schema.Field("speedMultiplier", &ParticleRecipe::speedMultiplier);
  schema.Field("gravity", &ParticleRecipe::gravity);
  schema.Field("drag", &ParticleRecipe::drag);
  schema.Field("spin", &ParticleRecipe::spin);
  schema.Field("size", &ParticleRecipe::size);
  schema.Field("colors", &ParticleRecipe::colors);
  schema.Field("sizeOverLife", &ParticleRecipe::sizeOverLife);
  schema.Field("colorOverLife", &ParticleRecipe::colorOverLife);
}

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Extends<Drawable>();
  DescribeEmission(schema);
  DescribeLife(schema);
  schema.Field("model", &ParticleSystem::model);
  schema.Field("softness", &ParticleSystem::softness);
  schema.Field("additive", &ParticleSystem::additive);
  schema.Field("stretch", &ParticleSystem::stretch);
  schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
  schema.Field("stopAction", &ParticleSystem::stopAction);
  schema.Readout("particleCount", &ParticleSystem::ParticleCount);
  schema.Action("Play", &ParticleSystem::Play);
  schema.Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnCreate() {
  Drawable::OnCreate();
  swarm = ParticleSwarm(++*systemsCreated);
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // Within an effect, the system at the top decides when all of them play.
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<ParticleSystem> above = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
  // Only the direct parent is asked. `PlayAlone` is enough, since the systems below get an
  // `OnEnable` of their own.
  if (playOnEnable && (!above || above->playOnEnable)) PlayAlone();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  swarm.Stop();
  swarm.Clear();
  // An effect that is switched off midway does not carry out its stop action later.
  awaitsStopAction = false;
}

void ParticleSystem::OnLateUpdate() {
  if (IsPlaying()) swarm.Advance(*this, Object().Matrix(), Time::Delta());
  // Checked after the advance, so the action can follow in the same update in which the last
  // particle dies.
  if (awaitsStopAction && !IsPlaying()) FinishIfDone();
}

void ParticleSystem::Play() {
  ForEachInFamily(Object(), [](ParticleSystem& system) { system.PlayAlone(); });
}

void ParticleSystem::Stop() {
  ForEachInFamily(Object(), [](ParticleSystem& system) { system.swarm.Stop(); });
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : Family()) system->swarm.Clear();
}

// Built in the particles' own space and then moved to the world. Without particles it is empty.
Bounds ParticleSystem::WorldBounds() const {
  if (ParticleCount() == 0) return {};
  Bounds bounds;
  for (const Particle& particle : swarm.Particles()) {
    // The whole size and the whole streak, though a disc reaches only half of each: size 0.5,
    // speed 4 and stretch 0.1 give 0.9 where the disc needs 0.45. The surplus leaves room for a
    // turning model's corners.
    const float reach = particle.SizeNow(*this) + Length(particle.velocity) * stretch;
    bounds.Add({particle.position - reach, particle.position + reach});
  }
  return bounds.Transformed(ParticlesToWorld());
}

void ParticleSystem::Submit(DrawList& list) {
  // Models join the solid meshes; discs wait with the see-through items.
  if (ParticleCount() > 0) model ? SubmitModels(list) : Drawable::Submit(list);
}

void ParticleSystem::Draw(const DrawContext& context) {
  const View& view = context.view;
  const Mat4 toWorld = ParticlesToWorld();
  const Color tint = Tint();
  for (const Particle& particle : swarm.Particles()) {
    const Vec3 center = toWorld * Vec4(particle.position, 1);
    // The size is a diameter, scaled by the object's X axis when the particles are local.
    const float radius = particle.SizeNow(*this) * Length(toWorld[0]) / 2;
    // Half of the streak, as the disc grows both ways from its center: speed 6 and stretch 0.1
    // give 0.3 to each side. The part along the view direction is removed, so a particle that
    // flies straight at the camera stays round.
    const Vec3 streak =
        ProjectOnPlane(glm::mat3(toWorld) * particle.velocity * (stretch / 2), view.forward);
    // A streak shorter than about a millimetre has no dependable direction, and one of zero cannot
    // be normalized, so the view's up stands in.
    const Vec3 along = LengthSquared(streak) > 1e-6f ? Normalized(streak) : view.up;
    // The two half axes lie in the view plane at right angles, and only the one along the flight
    // is lengthened.
    context.softBatch.AddDisc(center, Cross(along, view.forward) * radius, along * radius + streak,
                              particle.ColorNow(*this) * tint);
  }
  context.softBatch.Flush(view, {.softness = softness, .isAdditive = additive});
}

void ParticleSystem::PlayAlone() {
  // A system that does not loop begins a new round even while it is emitting.
  if (!IsActiveAndEnabled() || (loop && IsEmitting())) return;
  swarm.Start();
  awaitsStopAction = true;
}

void ParticleSystem::FinishIfDone() {
  const auto isPlaying = [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); };
  // The flag stays set while another system of the family plays, so `OnLateUpdate` asks again in
  // the next frame.
  if (std::ranges::any_of(Family(), isPlaying)) return;
  // Cleared before the action, so that one `Play` leads to at most one.
  awaitsStopAction = false;
  if (stopAction == StopAction::Deactivate) Object().SetActive(false);
  if (stopAction == StopAction::Destroy) Object().Destroy();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
  return Object().GetComponentsInChildren<ParticleSystem>();
}

Mat4 ParticleSystem::ParticlesToWorld() const {
  // World particles already hold world positions, so they stay behind when the object moves.
  return space == Space::Local ? Object().Matrix() : Mat4(1);
}

Color ParticleSystem::Tint() const { return GetMaterial() ? GetMaterial()->GetColor() : kWhite; }

void ParticleSystem::SubmitModels(DrawList& list) const {
  const Mat4 toWorld = ParticlesToWorld();
  const Color tint = Tint();
  // One item serves as the pattern: the loop changes its matrix, bounds and colour and appends a
  // copy for each particle. `staticKey` stays null, as particles move from frame to frame.
  MeshItem item{.mesh = model->GetMesh(),
                .shading = GetMaterial() ? GetMaterial()->ToShading() : Shading(),
                .layer = Object().Layer(),
                .castsShadows = false,
                .receivesShadows = false};
  item.shading.repaint.y = 1;
  for (const Particle& particle : swarm.Particles()) {
    // The spin's length is its speed and its direction the axis: 90 degrees a second at age 2 is a
    // turn of 180. Without spin there is no axis to normalize, hence the test.
    const float turned = Length(particle.spin) * particle.age;
    const Quat turn = turned > 0 ? AngleAxis(turned, Normalized(particle.spin)) : Quat();
    // The rotation drawn at birth applies first, then the turn, so the spin axis stays fixed while
    // the model tumbles.
    item.matrix = toWorld * ComposeMatrix(particle.position, turn * particle.rotation,
                                          Vec3(particle.SizeNow(*this)));
    item.bounds = item.mesh->GetBounds().Transformed(item.matrix);
    item.shading.color = particle.ColorNow(*this) * tint;
    list.meshes.push_back(item);
  }
}

}  // namespace engine
