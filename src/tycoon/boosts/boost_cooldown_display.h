#pragma once

#include "framework/engine_names.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// The looks of a world object that offers a boost. Once used it leaves, takes no taps while the
/// boost and a cool-down run, and comes back.
class BoostCooldownDisplay : public Component {
 public:
  static void Describe(Schema<BoostCooldownDisplay>& schema);

  /// Its `WorldAdTrigger` calls this when a video ends, watched or not. The pumps light up with
  /// the RocketFuel one through their `cooldownActivator`.
  void ActivateCooldown();
  bool onCooldown() const { return _timerActive; }

  Event<> OnCooldownActivated;
  Event<> OnCooldownEnded;

 private:
  Routine CoolDown();
  void PlayTween(Template<SceneObject> animation);
  void ShowReady(bool ready);

  float cooldown = 0;
  float boosterDuration = 0;
  Ref<Collider> interactionTrigger;
  /// Draws the eye while the boost is on offer.
  Ref<SceneObject> effect;
  /// Objects with a `TweenAnimation`, which are copied below this one to play.
  Template<SceneObject> moveOutTween;
  Template<SceneObject> moveInTween;
  Ref<engine::MeshRenderer> meshFilter;
  Ref<Model> unlitMesh;
  Ref<Model> litMesh;

  bool _timerActive = false;
  RoutineHandle timer;
  Ref<SceneObject> playingTween;
};

}  // namespace game
