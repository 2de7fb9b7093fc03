/*
 * Takes a boost object out of play for its boost and cool-down, then brings it back.
 * `ActivateCooldown` switches the object to its used look and starts the `CoolDown` routine, which
 * times the optional animations and restores the ready look at the end. `ShowReady` keeps the
 * flag, the collider, the effect and the model in step.
 */
#include "tycoon/boosts/boost_cooldown_display.h"

#include "engine/animation/tween_animation.h"
#include "engine/content/schema.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void BoostCooldownDisplay::Describe(Schema<BoostCooldownDisplay>& schema) {
  schema.Field("cooldown", &BoostCooldownDisplay::cooldown);
  schema.Field("boosterDuration", &BoostCooldownDisplay::boosterDuration);
  schema.Required("interactionTrigger", &BoostCooldownDisplay::interactionTrigger);
  schema.Field("effect", &BoostCooldownDisplay::effect);
  schema.Field("moveOutTween", &BoostCooldownDisplay::moveOutTween);
  schema.Field("moveInTween", &BoostCooldownDisplay::moveInTween);
  schema.Field("meshFilter", &BoostCooldownDisplay::meshFilter);
  schema.Field("unlitMesh", &BoostCooldownDisplay::unlitMesh);
  schema.Field("litMesh", &BoostCooldownDisplay::litMesh);
  schema.Action("ActivateCooldown", &BoostCooldownDisplay::ActivateCooldown);
  schema.Readout("onCooldown", &BoostCooldownDisplay::onCooldown);
}

void BoostCooldownDisplay::ActivateCooldown() {
  // Using it again during a cool-down restarts the full wait; without this the older routine would
  // make the object ready too early.
  timer.Stop();
  ShowReady(false);
  timer = StartRoutine(CoolDown());
  OnCooldownActivated.Raise();
}

Routine BoostCooldownDisplay::CoolDown() {
  float remainingTime = cooldown + boosterDuration;
  if (moveOutTween && moveInTween) {
    PlayTween(moveOutTween);
    const float wayBack = moveInTween->GetComponent<engine::TweenAnimation>()->Duration();
    // The way back is part of the wait, so the object arrives just as it becomes ready. With 60 +
    // 30 seconds and a 2-second return, it stays away for 88 and moves for 2. A return longer than
    // the whole wait starts at once.
    const float timeAway = std::max(remainingTime - wayBack, 0.0f);
    co_await Seconds(timeAway);
    PlayTween(moveInTween);
    remainingTime -= timeAway;
  }
  co_await Seconds(remainingTime);
  ShowReady(true);
  OnCooldownEnded.Raise();
}

void BoostCooldownDisplay::PlayTween(Template<SceneObject> animation) {
  // The previous copy goes first, so that the two movements never play together.
  if (playingTween) playingTween->Destroy();
  playingTween = Instantiate(animation, Object());
  playingTween->SetActive(true);
}

void BoostCooldownDisplay::ShowReady(bool ready) {
  _timerActive = !ready;
  interactionTrigger->SetEnabled(ready);
  if (effect) effect->SetActive(ready);
  const Ref<Model> mesh = ready ? unlitMesh : litMesh;
  if (meshFilter && mesh) meshFilter->SetModel(mesh);
}

}  // namespace game
