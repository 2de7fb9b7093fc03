#pragma once

#include "engine/render/drawable.h"
#include "engine/render/effects/particle_swarm.h"

namespace engine {

class Model;

/// An effect made of small solid models or of soft discs. The fields of its recipe may be changed
/// while it plays, and its material's "_Color" tints it. Playing, stopping and clearing reach the
/// systems below it too.
class ParticleSystem : public Drawable, public ParticleRecipe {
 public:
  /// What becomes of the object once the last particle, here and below, is gone.
  enum class StopAction { None, Deactivate, Destroy };

  /// After everything that could still move its object.
  static constexpr int kOrder = 1000;

  static void Describe(Schema<ParticleSystem>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  /// Starts a new round; a looping system that is emitting simply goes on.
  void Play();
  /// Emits no more, and lets the particles in flight live out their lives.
  void Stop();
  void Clear();

  bool IsEmitting() const { return swarm.IsEmitting(); }
  /// Emitting, or with particles left.
  bool IsPlaying() const { return IsEmitting() || ParticleCount() > 0; }
  int ParticleCount() const { return static_cast<int>(swarm.Particles().size()); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;
  void Draw(const DrawContext& context) override;

  bool playOnEnable = true;
  StopAction stopAction = StopAction::None;

 private:
  void PlayAlone();
  void FinishIfDone();
  std::vector<Ref<ParticleSystem>> Family() const;
  Mat4 ParticlesToWorld() const;
  Color Tint() const;
  void SubmitModels(DrawList& list) const;

  /// About a metre across; a particle's colour paints it. Without one the particles are discs.
  Ref<Model> model;
  float softness = 1;
  bool additive = false;
  /// Draws a disc out along the way that it flies in this many seconds.
  float stretch = 0;

  ParticleSwarm swarm;
  bool awaitsStopAction = false;
};

}  // namespace engine
