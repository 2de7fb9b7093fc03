/*
 * Binds a reward and its pickup to their data, and lets the first touch by the local human's car
 * use the pickup up. Other cars have no effect on it, and `collected` holds off repeats until the
 * object is gone.
 */
#include "racing/track/racing_reward_ui.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

// Leaves the effect time to play before its object is destroyed.
constexpr double kLingerSeconds = 1;

}  // namespace

void RacingReward::Describe(Schema<RacingReward>& schema) {
  schema.Field("currency", &RacingReward::currency);
  schema.Field("amount", &RacingReward::amount);
  schema.Field("type", &RacingReward::type);
}

void RacingRewardUI::Describe(Schema<RacingRewardUI>& schema) {
  schema.Field("reward", &RacingRewardUI::reward);
  schema.Field("effect", &RacingRewardUI::effect);
}

void RacingRewardUI::OnTriggerEnter(Collider& other) {
  const Ref<VehicleController> vehicle = other.Object().GetComponentInParent<VehicleController>();
  if (collected || !vehicle || !vehicle->IsLocalHumanPlayer()) return;
  collected = true;
  log::Info("{} Collided with PLAYER", Object().Name());
  // TODO(RaceController): AddCollectedReward(reward).
  if (effect) effect->Play();
  Object().DestroyAfter(kLingerSeconds);
}

}  // namespace game
