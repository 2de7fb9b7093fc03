/*
 * Runs the bot's current behaviour: draws one from its personality, starts it, continues it each
 * update and ends it, after which the next update draws again. Behaviours that seek a power-up
 * keep it in priorityTarget, and the forced one overrides the steering. OnUpdate calls this after
 * Drive, and only for a bot with a personality.
 */
#include "engine/animation/spline.h"
#include "engine/physics/rigid_body.h"
#include "modes/hero/hero.h"
#include "modes/pickups/collectible.h"
#include "racing/bots/behaviour.h"
#include "racing/bots/personality.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// The stretch, in fractions of the road, in which a power-up is worth going for.
constexpr double kNearestAhead = 0.005;
constexpr double kFurthestAhead = 0.02;

// An absent or inactive object, or one without a collectible in it, counts as not ready.
bool IsReady(Ref<SceneObject> powerup) {
  if (!powerup || !powerup->IsActiveInHierarchy()) return false;
  const Ref<Collectible> box = powerup->GetComponentInChildren<Collectible>();
  return box && box->GetState() == Collectible::State::Ready;
}

}  // namespace

bool VehicleAI::HoldsPowerup() const { return hero && hero->HoldsPowerup(); }

void VehicleAI::UpdateBehaviour() {
  // The personality may give no behaviour, and then the draw is repeated on the next update.
  if (!currentBehaviour) {
    currentBehaviour = personality->GetBehaviour(HoldsPowerup());
    currentBehaviourDuration = 0;
    if (currentBehaviour) StartBehaviour();
    return;
  }
  currentBehaviourDuration += Time::Delta();
  // One that is kept until reached ignores its duration and goes on until ContinueBehaviour ends
  // it.
  if (currentBehaviourDuration < currentBehaviour->duration || currentBehaviour->keepUntilReached) {
    ContinueBehaviour();
  } else {
    EndBehaviour();
  }
}

void VehicleAI::StartBehaviour() {
  switch (currentBehaviour->type) {
    case Behaviour::Type::GetRandomPowerup:
      priorityTarget.Set(powerupTargets.empty() ? nullptr : Random::Shared().Pick(powerupTargets));
      break;
    case Behaviour::Type::GetNearestPowerup:
      priorityTarget.Set(NearestPowerup(false));
      break;
    case Behaviour::Type::GetNearestPowerupOnSpline:
      priorityTarget.Set(NearestPowerup(true));
      // With nothing ready just ahead the behaviour ends at once, so currentBehaviour can be null
      // when this returns.
      if (!IsReady(priorityTarget.object)) EndBehaviour();
      break;
    default:
      break;
  }
}

void VehicleAI::ContinueBehaviour() {
  switch (currentBehaviour->type) {
    case Behaviour::Type::ForcedSteer:
      // Drive has already set the steering in this update, so this has to come after it to count.
      vehicle->steer = currentBehaviour->forcedSteer;
      break;
    case Behaviour::Type::GetNearestPowerup:
    case Behaviour::Type::GetNearestPowerupOnSpline:
      if (HoldsPowerup()) {
        EndBehaviour();
      } else if (!IsReady(priorityTarget.object)) {
        // The power-up was taken or has gone, so another is looked for under the same behaviour,
        // without resetting its duration.
        StartBehaviour();
      }
      break;
    default:
      break;
  }
}

void VehicleAI::EndBehaviour() {
  priorityTarget.Clear();
  currentBehaviour = nullptr;
}

Ref<SceneObject> VehicleAI::NearestPowerup(bool onlyJustAhead) const {
  if (onlyJustAhead && !roadSpline) return nullptr;
  const Vec3 position = vehicle->body->Position();
  const auto isJustAhead = [&](Vec3 point) {
    // Both places are measured as fractions of the road: on one of 1000 metres, a power-up counts
    // from 5 to 20 metres ahead.
    const double lead = roadSpline->ProjectFraction(point) - roadSpline->ProjectFraction(position);
    return lead > kNearestAhead && lead < kFurthestAhead;
  };

  Ref<SceneObject> nearest;
  float nearestDistance = engine::kInfinity;
  for (const Ref<SceneObject>& powerup : powerupTargets) {
    if (!powerup) continue;
    const float distance = Distance(powerup->Position(), position);
    // The distance is compared first, so that only a power-up nearer than the best so far is
    // projected onto the road.
    if (distance >= nearestDistance || (onlyJustAhead && !isJustAhead(powerup->Position())))
      continue;
    nearest = powerup;
    nearestDistance = distance;
  }
  return nearest;
}

}  // namespace game
