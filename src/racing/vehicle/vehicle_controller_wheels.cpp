/*
 * Shows the wheels on the visible car and ties the ground they touch to trails and drag.
 * `MountWheel` measures where a wheel sits on the body and creates its mesh; `UpdateWheelMeshes`
 * then rolls, lowers and poses these meshes from the contacts that the physics step has stored.
 * The poses are for the eye alone, but `UpdateSurfaceDrag` changes the body's drag, and
 * `WheelPropertiesChanged` the radius that the suspension works with.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "racing/boosts/drifting.h"
#include "racing/surfaces/surface_info.h"
#include "racing/surfaces/wheel_trail.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// A shorter hop leaves no gap in a trail.
constexpr float kTrailAirTime = 0.2f;
/// How much of the engine's acceleration shows as wheelspin.
constexpr float kWheelspin = 0.2f;
constexpr float kCounterSteer = 0.5f;
constexpr float kSettleRate = 20;
constexpr float kDroopRate = 10;

Ref<WheelTrail> AdoptTrail(VehicleController& vehicle, SceneObject& mesh, std::string_view name) {
  const Ref<SceneObject> holder = mesh.Find(name);
  const Ref<WheelTrail> trail = holder ? holder->GetComponent<WheelTrail>() : nullptr;
  if (trail) trail->vehicle = vehicle;
  return trail;
}

}  // namespace

void VehicleController::MountWheel(Wheel& wheel) {
  const SceneObject& bodyObject = body->Object();
  const Vec3 mount = wheel.transform->Position();
  const Vec3 outwards = engine::ProjectOnPlane(mount - body->WorldCenterOfMass(), bodyObject.Up());
  // Starting far out, level with the mount as the body sees it, makes the closest point land on
  // the collider's outer edge on that wheel's side.
  const Vec3 corner = bodyObject.GetComponent<Collider>()->ClosestPoint(mount + outwards * 100.0f);
  wheel.pointOnCollider = bodyObject.PointToLocal(corner);
  wheel.meshRoot = bodyObject.PointToLocal(mount);

  wheel.mesh = Instantiate(wheelMesh, bodySyncTransform);
  wheel.trail = AdoptTrail(*this, *wheel.mesh, "Trail");
  wheel.skidTrail = AdoptTrail(*this, *wheel.mesh, "SkidTrail");
}

void VehicleController::WheelPropertiesChanged() {
  for (Wheel& wheel : wheels) {
    if (!wheel.mesh) continue;
    wheel.mesh->SetLocalScale(Vec3(wheelScale.Value()));
    // A wheel without a renderer keeps its radius. Otherwise a scale of 1.5 gives 0.75, which
    // takes the mesh to be 1 across at scale 1.
    if (wheel.mesh->GetComponentInChildren<engine::Renderer>())
      wheel.radius = wheelScale.Value() / 2;
  }
}

void VehicleController::UpdateWheelMeshes() {
  const Quat steering = engine::AngleAxis(VisibleSteer() * wheelTurnAngle, kUp);
  const float wheelspin = acceleration.Value() * throttle * kWheelspin;
  const float scale = body->Object().LocalScale().y;
  for (Wheel& wheel : wheels) {
    // In radians per second: a speed of 14 on a radius of 0.5 rolls at 28. Full throttle with an
    // acceleration of 25 adds 5, even at a standstill.
    const float rolling = scale > 0 ? currentSpeed / (wheel.radius * scale) : 0;
    const float turned = engine::Degrees(wheelspin + rolling) * Time::SmoothDelta();
    wheel.rotation = engine::Wrap(wheel.rotation + turned, 360);
    UpdateWheelHeight(wheel);
    PoseWheel(wheel, steering);
    if (!wheel.trail) continue;
    UpdateTrails(wheel);
    // A wheel in the air is passed over, so it keeps the drag of the surface it left until it
    // lands.
    if (wheel.contact) UpdateSurfaceDrag(wheel);
  }
}

float VehicleController::VisibleSteer() const {
  if (!IsDrifting()) return smoothedSteer;
  const bool slidesRight = drifting->Direction() == Drifting::DriftDirection::RIGHT_FRONT;
  // With `smoothedSteer` at 0 and a `wheelTurnAngle` of 40, a drift shows the wheels turned by 20
  // degrees.
  return smoothedSteer + (slidesRight ? kCounterSteer : -kCounterSteer);
}

void VehicleController::UpdateWheelHeight(Wheel& wheel) const {
  // The hub's height at full compression. Without contact the wheel sinks from here by the whole
  // suspension distance.
  const float top = wheel.meshRoot.y - wheel.radius;
  const float target = wheel.contact
                           ? bodySyncTransform->PointToLocal(wheel.contactPoint).y + wheel.radius
                           : top - suspensionDistance.Value();
  const float rate = wheel.contact ? kSettleRate : kDroopRate;
  wheel.smoothedY = Lerp(wheel.smoothedY, target, Time::SmoothDelta() * rate);
  // Keeps the wheel from rising into the chassis when the ground is closer than full compression
  // allows.
  if (preventChassisPenetration) wheel.smoothedY = std::min(wheel.smoothedY, top);
}

void VehicleController::PoseWheel(Wheel& wheel, Quat steering) const {
  const Quat halfTurn(0, 0, 1, 0);
  const bool isLeft = wheel.meshRoot.x + 0.01f < centerOfMass->LocalPosition().x;
  const Quat spin = engine::AngleAxis(wheel.rotation, kRight);
  // The half turn comes before the spin, so one mesh serves both sides and they still roll the
  // same way.
  const Quat rotation = isLeft ? spin : spin * halfTurn;
  wheel.mesh->SetLocalPosition({wheel.meshRoot.x, wheel.smoothedY, wheel.meshRoot.z});
  wheel.mesh->SetLocalRotation(wheel.turn ? steering * rotation : rotation);
}

void VehicleController::UpdateTrails(Wheel& wheel) const {
  // A wheel off the ground for up to `kTrailAirTime` meets none of the cases below, so its trail
  // stays open over a short hop.
  const bool leavesTrail = wheel.contact && wheel.surface && wheel.surface->leaveTrail;
  if (leavesTrail && wheel.skidTrail && IsDrifting()) {
    wheel.skidTrail->StartTrail(*wheel.surface);
  } else if (leavesTrail) {
    if (wheel.skidTrail) wheel.skidTrail->EndTrail();
    wheel.trail->StartTrail(*wheel.surface);
  } else if (wheel.contact || wheel.airTime > kTrailAirTime) {
    if (wheel.skidTrail) wheel.skidTrail->EndTrail();
    wheel.trail->EndTrail();
  }

  const Vec3 tread{wheel.meshRoot.x, wheel.smoothedY - wheel.radius, wheel.meshRoot.z};
  wheel.trail->Follow(*bodySyncTransform, tread);
  if (wheel.skidTrail) wheel.skidTrail->Follow(*bodySyncTransform, tread);
}

void VehicleController::UpdateSurfaceDrag(Wheel& wheel) {
  const bool hasDrag = wheel.surface && wheel.surface->useSurfaceDrag;
  if (hasDrag == wheel.surfaceDragApplied) return;
  wheel.surfaceDragApplied = hasDrag;
  // The wheel remembers the amount, because `surface` is already another one, or null, when it has
  // to be taken off again. Wheels add up: four on a drag of 0.5 add 2.
  if (hasDrag) wheel.currentSurfaceDrag = wheel.surface->surfaceDrag;
  body->drag += hasDrag ? wheel.currentSurfaceDrag : -wheel.currentSurfaceDrag;
}

}  // namespace game
