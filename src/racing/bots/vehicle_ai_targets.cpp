/*
 * Chooses where the bot heads and hands the place to its navigation agent, whose steering target
 * Drive follows. In a race that is a point on the road's spline or a checkpoint, and the speed for
 * the bends is measured along with it. In crown thief it is the crown, its carrier or, for a bot
 * that holds the crown itself, a refuge.
 */
#include "engine/animation/spline.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "modes/tag/vehicle_tag.h"
#include "racing/bots/ai_checkpoint.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/match_context.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

constexpr float kTargetInterval = 0.1f;
/// Metres along the road, and then straight on: the sum is shorter in a bend.
constexpr float kLookAlong = 20;
constexpr float kLookBeyond = 30;
/// From each of these speeds on, a bot aims one checkpoint further.
constexpr float kCruisingSpeed = 15;
constexpr float kRacingSpeed = 40;
constexpr float kChaseLeadSeconds = 0.5f;

}  // namespace

// Object and body change together, so a body from an earlier target is never left behind.
void VehicleAI::Target::Set(Ref<SceneObject> value) {
  object = value;
  body = value ? value->GetComponentInChildren<RigidBody>() : nullptr;
}

void VehicleAI::UpdateTarget() {
  targetUpdateTimer += Time::Delta();
  // The timer starts above the interval, so the first update picks a destination without waiting.
  if (targetUpdateTimer < kTargetInterval) return;
  targetUpdateTimer = 0;

  // This leaves before the bends are measured, so bendSpeed is not updated in this mode.
  if (MatchContext::InCrownThief()) return PickTagTarget();
  const RigidBody& body = *vehicle->body;
  const double here = drivingLine ? drivingLine->ProjectFraction(body.Position()) : 0;
  if (bendSpeeds) {
    // Where it will be by the next measure.
    const float ahead = Length(body.Velocity()) * kTargetInterval;
    // At 40 m/s the speed is read 4 metres ahead. The line can be used unchecked because
    // bendSpeeds is made only when there is one.
    bendSpeed = bendSpeeds->At(here + ahead / drivingLine->Length());
  }
  if (racingAIWaypointMode == RacingAIWaypointMode::CHECKPOINT) {
    PickRacingCheckpointTarget();
  } else if (roadSpline) {
    // The projection is reused when both splines are the same one.
    PickSplineTarget(roadSpline == drivingLine ? here
                                               : roadSpline->ProjectFraction(body.Position()));
  }
}

void VehicleAI::PickSplineTarget(double here) {
  // In a bend the straight part leaves the road, and projecting the point brings it back onto the
  // line.
  const engine::SplineSample ahead = roadSpline->Evaluate(here + kLookAlong / roadSpline->Length());
  agent->SetDestination(roadSpline->Project(ahead.position + ahead.forward * kLookBeyond).position);
}

void VehicleAI::PickRacingCheckpointTarget() {
  const float speed = Length(vehicle->body->Velocity());
  // At 10 m/s it aims for the next checkpoint, at 20 the one after, and from 40 on the one after
  // that.
  target.Set(CheckpointAhead(speed < kCruisingSpeed ? 0 : speed < kRacingSpeed ? 1 : 2));
  agent->SetDestination(target.object->Position());
}

SceneObject& VehicleAI::CheckpointAhead(int count) const {
  // Wraps round the lap: with ten checkpoints, next 9 and count 2 give number 1. The list must not
  // be empty.
  return checkpoints[(nextCheckpointIndex + count) % checkpoints.size()]->Object();
}

void VehicleAI::OnAICheckpoint(int number) {
  // Checkpoints before the first lap or behind the expected one are ignored, but one further on is
  // accepted, so a missed checkpoint does not hold the bot up.
  if (MatchContext::EntrantOf(owner).currentLap <= 0 || number < nextCheckpointIndex) return;
  // After the last checkpoint the count starts again at 0.
  nextCheckpointIndex = number + 1 < std::ssize(checkpoints) ? number + 1 : 0;
  PickTarget();
}

void VehicleAI::PickTarget() {
  if (!MatchContext::InCrownThief()) {
    if (!checkpoints.empty()) target.Set(CheckpointAhead(1));
  } else if (isTagged) {
    SetTagTarget();
  } else {
    // The crown where it lies, or the car that carries it.
    for (const Ref<VehicleTag>& crown : FindComponents<VehicleTag>()) {
      if (crown && !crown->IsHandedOver()) return target.Set(&crown->Object().Root());
    }
  }
}

void VehicleAI::PickTagTarget() {
  if (target.body) {
    // Aims for where a moving target will be in half a second: 10 metres ahead of a car at 20 m/s.
    agent->SetDestination(target.body->Position() + target.body->Velocity() * kChaseLeadSeconds);
  } else if (target.IsSet()) {
    agent->SetDestination(target.object->Position());
  }
}

void VehicleAI::SetTagTarget() {
  const std::vector<Ref<SceneObject>>& refuges =
      returnTargets.empty() ? wanderTargets : returnTargets;
  target.Set(refuges.empty() ? nullptr : Random::Shared().Pick(refuges));
}

void VehicleAI::OnObjectTagged(Ref<SceneObject> holder) {
  isTagged = holder == &Object();
  if (isTagged) {
    SetTagTarget();
  } else {
    target.Set(holder);
  }
}

}  // namespace game
