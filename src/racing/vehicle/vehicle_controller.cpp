/*
 * Sets up a car's body and wheels, answers questions about its state and puts it back when it
 * cannot go on. OnCreate prepares the physics and OnStart finds the road. After that OnUpdate
 * watches the cars of this peer, with CheckStuck in a running race and CheckOverturned in a match
 * without a race; both end in ResetVehicle. There `roadSpline` decides between a place on the road
 * and a respawn by the match.
 */
#include "racing/vehicle/vehicle_controller.h"

#include "engine/animation/spline.h"
#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "modes/effects/shield_effect.h"
#include "modes/effects/stun_effect.h"
#include "online/items/vehicle_definition.h"
#include "racing/boosts/drifting.h"
#include "racing/collisions/collision_event_source.h"
#include "racing/collisions/spawn_handler.h"
#include "racing/match_context.h"
#include "racing/vehicle/road_lookup.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/customizations/car_prop_enabler.h"

namespace game {
namespace {

/// In metres a frame, and in seconds.
constexpr float STUCK_MOVE_THRESHOLD = 0.005f;
constexpr float STUCK_TIME_THRESHOLD = 2;
// An up vector this low means tipped by more than about 154 degrees.
constexpr float kOnRoofUpY = -0.9f;
/// Tipped more than 60 degrees.
constexpr float kOnItsSideUpY = 0.5f;
constexpr float kResetHeight = 5;
/// A car this far below where it last had its wheels down has fallen through the world.
constexpr float kFallenBelowGround = 50;

}  // namespace

void VehicleController::Wheel::Describe(Schema<Wheel>& schema) {
  schema.Required("transform", &Wheel::transform);
  schema.Field("turn", &Wheel::turn);
  schema.Field("radius", &Wheel::radius);
}

void VehicleController::Describe(Schema<VehicleController>& schema) {
  using Self = VehicleController;
  schema.Extends<NetworkComponent>();
  schema.Required("body", &Self::body);
  schema.Required("centerOfMass", &Self::centerOfMass);
  schema.Required("bodySyncTransform", &Self::bodySyncTransform);
  schema.Required("wheelMesh", &Self::wheelMesh);
  schema.Required("wheels", &Self::wheels);
  schema.Required("steerSpeedCurve", &Self::steerSpeedCurve);
  schema.Field("bodyRenderer", &Self::bodyRenderer);
  schema.Field("hull", &Self::hull);
  schema.Field("fxRootRear", &Self::fxRootRear);
  schema.Field("dirtParticles", &Self::dirtParticles);

  schema.Field("acceleration", &Self::acceleration);
  schema.Field("maxSpeed", &Self::maxSpeed);
  schema.Field("wallClimbing", &Self::wallClimbing);
  schema.Field("steerForce", &Self::steerForce);
  schema.Field("maxTurnSpeed", &Self::maxTurnSpeed);
  schema.Field("springForce", &Self::springForce);
  schema.Field("springDamping", &Self::springDamping);
  schema.Field("suspensionDistance", &Self::suspensionDistance);
  schema.Field("wheelScale", &Self::wheelScale);
  schema.Field("wheelFriction", &Self::wheelFriction);
  schema.Field("slipFriction", &Self::slipFriction);
  schema.Field("slipTime", &Self::slipTime);
  schema.Field("slipRecoverSpeed", &Self::slipRecoverSpeed);
  schema.Field("wheelSideDamping", &Self::wheelSideDamping);

  schema.Field("downforce", &Self::downforce);
  schema.Field("forceOffset", &Self::forceOffset);
  schema.Field("forcePosition", &Self::forcePosition);
  schema.Field("leanForceSide", &Self::leanForceSide);
  schema.Field("steeringSmoothing", &Self::steeringSmoothing);
  schema.Field("upwardSuspension", &Self::upwardSuspension);
  schema.Field("wheelTurnAngle", &Self::wheelTurnAngle);
  schema.Field("preventChassisPenetration", &Self::preventChassisPenetration);

  schema.Action("ResetVehicle", &Self::ResetVehicle);
  schema.Readout("currentSpeed", &Self::currentSpeed);
  schema.Readout("isDrifting", &Self::IsDrifting);
}

void VehicleController::OnCreate() {
  const auto contacts = body->Object().GetOrAddComponent<CollisionEventSource>();
  ListenWhileAlive(contacts->EventCollisionStay, [this] { ++numContacts; });
  // A wheel that stood on a ghost would throw its car into the air as the two pass through each
  // other.
  wheelMask = ~LayerMask::Named({"Vehicle", "PhasingVehicle", "IgnoreRaycast"});

  // Pi radians a second is half a turn, which limits how fast a hit can spin the car. The next
  // line limits how fast overlapping bodies are pushed apart.
  body->maxAngularVelocity = engine::kPi;
  body->maxDepenetrationVelocity = 1;
  body->SetCenterOfMass(centerOfMass->LocalPosition());

  for (Wheel& wheel : wheels) MountWheel(wheel);
  WheelPropertiesChanged();
  // Gives the smoothing a starting height one radius below the mesh root, say 0.5 - 0.3 = 0.2,
  // before the first mesh update.
  for (Wheel& wheel : wheels) wheel.smoothedY = wheel.meshRoot.y - wheel.radius;
  UpdateWheelMeshes();
}

void VehicleController::OnStart() {
  // Null in an arena, which ResetVehicle and GetCurrentSplinePosition both allow for.
  roadSpline = FindRoad();
  drifting = GetComponent<Drifting>();
}

void VehicleController::OnUpdate() {
  if (!IsLocalPlayer()) return;
  const std::optional<MatchContext::Race> race = MatchContext::CurrentRace();
  if (race) {
    // Cars that wait for the start stand still and must not count as stuck.
    if (race->isRunning) CheckStuck();
  } else if (MatchContext::current) {
    CheckOverturned();
  }
}

void VehicleController::OnLateUpdate() {
  // With a smoothing of 10 and a frame of 0.02 s, each frame closes a fifth of the gap: 0, 0.2,
  // 0.36 towards a steer of 1.
  smoothedSteer = Lerp(smoothedSteer, steer, Time::SmoothDelta() * steeringSmoothing);
  UpdateWheelMeshes();
}

bool VehicleController::IsDrifting() const { return drifting && drifting->IsDrifting(); }

bool VehicleController::HasShieldEffect() const {
  return body && body->Object().GetComponent<ShieldEffect>();
}

bool VehicleController::IsStunned() const {
  return body && body->Object().GetComponent<StunEffect>();
}

float VehicleController::WorldSuspensionDistance() const {
  // The setting is in the body's own units: 0.3 on a body scaled by 2 is 0.6 in the world.
  return suspensionDistance.Value() * body->Object().WorldScale().y;
}

double VehicleController::GetCurrentSplinePosition() const {
  return roadSpline ? roadSpline->ProjectFraction(body->Position()) : 0;
}

void VehicleController::Push(float power) const {
  // The power is scaled by the physics step: 500 at a step of 0.02 s is an acceleration of 10,
  // whatever the car's mass.
  body->AddRelativeForce(kForward * power * Time::kPhysicsStep, ForceMode::Acceleration);
}

void VehicleController::OnFinished() {
  if (drifting) drifting->SetEnabled(false);
}

void VehicleController::SetBodyMaterial() {
  // Without a definition there is no id to look up, so the car keeps its look.
  if (!definition) return;
  PlayerInventoryController& inventory = *PlayerInventoryController::instance;
  if (bodyRenderer) bodyRenderer->SetMaterial(inventory.GetActiveMaterial(definition->id));
  if (const Ref<CarPropEnabler> props = Object().GetComponentInChildren<CarPropEnabler>()) {
    props->EnableProps(inventory.GetActiveCustomisationId(definition->id));
  }
}

void VehicleController::CheckStuck() {
  const Vec3 position = body->Position();
  // The exchange stores the new position and hands back the old one, so this is the distance since
  // the last call.
  const float moved = Distance(position, std::exchange(previousPosition, position));
  // One frame with enough movement starts the count over. At 50 frames a second, 0.005 m a frame
  // is 0.25 m a second.
  stuckTime = moved < STUCK_MOVE_THRESHOLD ? stuckTime + Time::Delta() : 0;
  const bool isOnRoof = (body->Rotation() * kUp).y < kOnRoofUpY;
  // Falling keeps it moving, so the stuck test alone would never bring it back.
  const bool hasFallen = position.y < lastGroundPosition.y - kFallenBelowGround;
  // A car on its roof or below the world is reset at once; one that stands still gets two seconds.
  if (isOnRoof || hasFallen || stuckTime > STUCK_TIME_THRESHOLD) ResetVehicle();
}

void VehicleController::CheckOverturned() {
  // Tipped so far, the car rests on its side: its wheels no longer reach the ground. A tumble
  // that lands on its wheels again is left alone.
  const bool overturned = (body->Rotation() * kUp).y < kOnItsSideUpY;
  overturnedTime = overturned ? overturnedTime + Time::Delta() : 0;
  if (overturnedTime > STUCK_TIME_THRESHOLD) {
    // ResetVehicle clears `stuckTime` but not this count, which has to start over for the car to
    // get its full two seconds again.
    overturnedTime = 0;
    ResetVehicle();
  }
}

void VehicleController::ResetVehicle() {
  stuckTime = 0;
  const Ref<MatchContext> match = MatchContext::current;
  if (!roadSpline) {
    // Without a road there is no line to return to, so the match chooses the place; without a
    // match the car stays put.
    if (match) match->Respawn(owner);
    return;
  }

  const double fraction = match ? match->GetResetPosition(*this) : GetCurrentSplinePosition();
  const engine::SplineSample road = roadSpline->Evaluate(fraction);
  body->SetPosition(road.position + kUp * kResetHeight);
  // Only the level part of the road's direction is used, so the car starts level even above a
  // slope, facing along the road.
  body->SetRotation(LookRotation(engine::ProjectOnPlane(road.forward, kUp)));
  // Otherwise the speed and spin of the fall or crash would carry on from the new place.
  body->SetVelocity({});
  body->SetAngularVelocity({});
  if (const auto protection = Object().GetComponentInChildren<SpawnHandler>()) {
    protection->BeginGhost(-1);
  }
  // Raised last, so listeners find the car already in its new place.
  onReset.Raise();
}

}  // namespace game
