/*
 * Turns the driver's input and the ground under the wheels into forces on the car's rigid body,
 * once per physics step. The ray casts come first and leave a contact and a compression in each
 * wheel; from these the `Step` gathers ground ratio, grip and control, which steering, engine and
 * wheel forces then read. What acts on the car is applied as acceleration, so its mass does not
 * change the push it gets. `slipTimer` carries over from step to step.
 */
#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "racing/surfaces/surface.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// A wheel that is compressed less than this carries nothing.
constexpr float kLeastCompression = 0.01f;
constexpr float kLeastSteer = 0.03f;
constexpr float kLeastBrake = 0.01f;
/// What is left of steering and damping with half of the wheels, or more, off the ground.
constexpr float kAirControl = 0.2f;

int SignOrZero(float value) { return (value > 0) - (value < 0); }

// Null for a collider without a `Surface`, so a wheel can be on the ground and still have no
// surface.
Ref<SurfaceInfo> SurfaceOf(const Collider& collider) {
  const Ref<Surface> surface = collider.GetComponent<Surface>();
  return surface ? surface->info : nullptr;
}

}  // namespace

// The pose is read once, so all the wheels work from the same one. Vectors are scaled before they
// are rotated, and `VectorToLocal` undoes this in reverse, so no axis of the scale may be 0.
struct VehicleController::Step {
  Vec3 VectorToWorld(Vec3 local) const { return rotation * (local * scale); }
  Vec3 VectorToLocal(Vec3 world) const { return glm::conjugate(rotation) * world / scale; }
  Vec3 PointToWorld(Vec3 local) const { return position + VectorToWorld(local); }

  Vec3 position;
  Quat rotation;
  Vec3 scale;
  Vec3 up;

  /// The share of `maxSpeed`, which a boost or a slope may take beyond 1.
  float speedRatio = 0;
  /// The share of the wheels that carry the car.
  float groundRatio = 1;
  float grip = 0;
  /// How much steering and damping there is.
  float control = 0;
  /// 1 with the tyres holding, and less as they slide.
  float hold = 1;
  float thrust = 0;
  Vec3 drive{0};
};

void VehicleController::OnPhysicsStep() {
  const SceneObject& bodyObject = body->Object();
  if (!bodyObject.IsActiveInHierarchy()) return;

  Step step{body->Position(), body->Rotation(), bodyObject.WorldScale(), body->Rotation() * kUp};
  currentSpeed = Dot(body->Velocity(), step.rotation * kForward);
  const float topSpeed = maxSpeed.Value();
  // A `maxSpeed` of 0 counts as top speed reached, which leaves no thrust and avoids the division.
  step.speedRatio = topSpeed > 0 ? std::abs(currentSpeed) / topSpeed : 1;

  CastWheelRays(step);
  MeasureGround(step);
  ApplySteering(step);
  // Comes after the steering, which has just moved `slipTimer`: 1 second of a `slipTime` of 2,
  // with a `slipFriction` of 0.5, gives a hold of 0.75.
  step.hold = Lerp(1, slipFriction.Value(), InverseLerp(0, slipTime.Value(), slipTimer));
  ApplyLean(step);
  RunEngine(step);
  ApplyDownforce(step);
  for (const Wheel& wheel : wheels) {
    if (wheel.compression > kLeastCompression) ApplyWheelForce(wheel, step);
  }
  // Cleared last, because the steering above reads it through `IsColliding`.
  numContacts = 0;
}

void VehicleController::CastWheelRays(const Step& step) {
  constexpr size_t kMostWheels = 8;
  const float travel = suspensionDistance.Value() * step.scale.y;
  // Without a cast the hits stay empty and the wheels count as off the ground, which also keeps a
  // travel of 0 out of the division in `TakeWheelHit`.
  const bool casts = body->DetectsCollisions() && travel > 0;
  for (size_t first = 0; first < wheels.size(); first += kMostWheels) {
    const size_t count = std::min(kMostWheels, wheels.size() - first);
    std::array<engine::physics::Ray, kMostWheels> rays;
    std::array<std::optional<engine::RaycastHit>, kMostWheels> hits;
    std::array<float, kMostWheels> aboveHubs{};
    for (size_t i = 0; i < count; ++i) {
      const Wheel& wheel = wheels[first + i];
      const Vec3 mount = wheel.transform->LocalPosition();
      // The ray starts at the height of the collider's corner, not of the fully compressed hub,
      // and this is the difference. A mount at 0.5, a radius of 0.5 and a corner at -0.1 give
      // -0.1; at scale 1 and a travel of 0.3 the ray is then 0.7 long.
      aboveHubs[i] = wheel.pointOnCollider.y - (wheel.meshRoot.y - wheel.radius);
      rays[i] = {step.PointToWorld({mount.x, wheel.pointOnCollider.y, mount.z}), -step.up,
                 travel + std::max(wheel.radius + aboveHubs[i], 0.0f) * step.scale.y};
    }
    if (casts) {
      engine::physics::RaycastEach(std::span(rays.data(), count), std::span(hits.data(), count),
                                   wheelMask, engine::Triggers::Ignore);
    }
    for (size_t i = 0; i < count; ++i) {
      TakeWheelHit(wheels[first + i], step, hits[i] ? &*hits[i] : nullptr, aboveHubs[i], travel);
    }
  }
}

void VehicleController::TakeWheelHit(Wheel& wheel, const Step& step, const engine::RaycastHit* hit,
                                     float aboveHub, float travel) const {
  if (!hit) {
    // Clearing the contact makes the next hit look its surface up again, even on the same
    // collider.
    wheel.contact = nullptr;
    wheel.compression = wheel.compressionUnclamped = 0;
    return;
  }

  if (hit->collider != wheel.contact) wheel.surface = SurfaceOf(*hit->collider);
  wheel.contact = hit->collider;
  wheel.contactNormal = hit->normal;
  wheel.contactPoint = hit->point;
  wheel.contactDistance = hit->distance - aboveHub * step.scale.y;
  // It is 0 at the ray's end and passes 1 when the ground is closer than the radius. A hit at 0.55
  // with an offset of -0.1 is 0.65 from the hub; a radius of 0.5 and a travel of 0.3 then give
  // 0.5.
  wheel.compressionUnclamped = 1 - (wheel.contactDistance - wheel.radius * step.scale.y) / travel;
  wheel.compression = Clamp01(wheel.compressionUnclamped);
}

// One lifted wheel of four leaves a ground ratio of 0.75; two leave 0.5, which already means
// `kAirControl`. A wheel that touches but is hardly compressed lowers the ratio, yet still adds
// grip and keeps `inAir` false.
void VehicleController::MeasureGround(Step& step) {
  const float share = 1.0f / static_cast<float>(wheels.size());
  inAir = true;
  for (Wheel& wheel : wheels) {
    if (wheel.compression < kLeastCompression) step.groundRatio -= share;
    wheel.airTime = wheel.contact ? 0 : wheel.airTime + Time::Delta();
    if (!wheel.contact) continue;
    inAir = false;
    step.grip += wheel.contact->Friction() * wheelFriction.Value() * share;
  }
  step.grip = Clamp01(step.grip);
  step.control = step.groundRatio > 0.5f ? step.grip : kAirControl;
  if (inAir) slipTimer = 0;
  if (step.groundRatio > 0.9f) lastGroundPosition = step.position;
}

void VehicleController::ApplySteering(const Step& step) {
  const bool isTurning = std::max(std::abs(smoothedSteer), std::abs(steer)) > kLeastSteer;
  const bool throwsDirt = dirtParticles && dirtParticles->IsEmitting();
  if (!enableSteering.Value() || !isTurning || step.up.y <= 0) {
    RecoverFromSlip();
    if (throwsDirt) dirtParticles->Stop();
    return;
  }

  const float headroom =
      1 - InverseLerp(0, maxTurnSpeed.Value(), std::abs(body->AngularVelocity().y));
  // The sign follows the throttle, not the motion: a car still rolling forwards steers as in
  // reverse once the throttle is negative.
  const float direction = throttle < 0 ? -1 : 1;
  const float torque = steerForce.Value() * step.control * headroom * smoothedSteer * direction *
                       SteeringResponse(step);
  body->AddTorque({0, torque * step.up.y, 0}, ForceMode::Acceleration);

  if (brake > kLeastBrake) {
    RecoverFromSlip();
  } else {
    slipTimer = std::min(slipTimer + Time::Delta(), slipTime.Value());
  }

  // Between the two limits, 0.2 and 0.5, the dirt stays as it is, so a bouncing wheel does not
  // switch it on and off.
  if (dirtParticles && !throwsDirt && step.groundRatio > 0.5f) dirtParticles->Play();
  if (throwsDirt && step.groundRatio < 0.2f) dirtParticles->Stop();
}

float VehicleController::SteeringResponse(const Step& step) const {
  if (brake > kLeastBrake) return step.speedRatio;
  // Lets a car that has run into something turn away from it.
  if (throttle > 0 && IsColliding()) return 2;
  return steerSpeedCurve.Evaluate(step.speedRatio);
}

void VehicleController::RecoverFromSlip() {
  // Decays by a share: with a step of 0.02 s and a recovery speed of 5, a tenth of the timer goes
  // per step.
  slipTimer *= 1 - Time::Delta() * slipRecoverSpeed.Value();
}

void VehicleController::ApplyLean(const Step& step) {
  if (step.groundRatio <= 0.01f || std::abs(leanForceSide) <= 0.001f) return;
  body->AddRelativeTorque({0, 0, -leanForceSide * smoothedSteer}, ForceMode::Acceleration);
}

void VehicleController::RunEngine(Step& step) const {
  if (!enableEngine.Value()) return;
  // With full grip and throttle, an acceleration of 25 at half of `maxSpeed` leaves 12.5.
  step.thrust = step.grip * (1 - Clamp01(step.speedRatio)) * acceleration.Value() * throttle;
  step.drive = step.VectorToWorld({0, 0, step.thrust});
  step.drive.y *= Clamp01(wallClimbing.Value());
}

// An acceleration, which a grown or shrunk body keeps: doubled with its size, it pressed a giant's
// floor onto the road.
void VehicleController::ApplyDownforce(const Step& step) {
  // A downforce of -10 on a car tilted by 60 degrees leaves -5. On its roof the sign flips, and
  // nothing is applied.
  const float vertical = (step.rotation * downforce).y;
  const bool isUpright = vertical * downforce.y > 0;
  if (!isUpright) return;
  body->AddForce({0, vertical * Clamp01(step.speedRatio), 0}, ForceMode::Acceleration);
}

void VehicleController::ApplyWheelForce(const Wheel& wheel, const Step& step) {
  const float height =
      centerOfMass->LocalPosition().y + forceOffset.y - wheel.contactDistance * forcePosition;
  const Vec3 point = step.PointToWorld({wheel.pointOnCollider.x, height, wheel.pointOnCollider.z});

  // The wheels on the ground share the load of those that are not.
  const float spring = wheel.compressionUnclamped / step.groundRatio * springForce.Value();
  // The ground ratio divided by above is not 0 here, as the caller passes just wheels compressed
  // enough to count in it. With two of four wheels down, a compression of 0.5 and a force of 15
  // give a spring of 15.
  const Vec3 alongNormal = wheel.contactNormal * spring;
  const Vec3 support = Lerp(alongNormal, step.up * Dot(alongNormal, step.up), upwardSuspension);
  // Divided by all the wheels, so a lifted one takes its part of the drive with it.
  const Vec3 drive = step.drive / static_cast<float>(wheels.size());
  body->AddForceAtPosition(support - WheelDamping(point, spring, step) + drive, point,
                           ForceMode::Acceleration);

  const Ref<RigidBody> below = wheel.contact ? wheel.contact->AttachedBody() : nullptr;
  if (below && !below->IsKinematic()) {
    below->AddForceAtPosition(-step.up * wheel.compressionUnclamped * body->mass, point);
  }
}

Vec3 VehicleController::WheelDamping(Vec3 point, float spring, const Step& step) const {
  const Vec3 velocity = step.VectorToLocal(body->PointVelocity(point));
  // Rolling is undamped while the thrust points the way the wheel moves. Coasting brings the
  // damping back, and so does exceeding `maxSpeed`, where the thrust is 0.
  const bool isDriven =
      brake <= 0 && enableEngine.Value() && SignOrZero(step.thrust) == SignOrZero(velocity.z);
  const float tyres = step.control * step.hold;
  // The middle term is the critical damping of a unit mass, 2 * sqrt(spring), times
  // `springDamping`: a spring of 15 and 0.35 give about 2.7.
  const Vec3 damping{tyres * wheelSideDamping.Value(),
                     2 * springDamping.Value() * std::sqrt(std::max(spring, 0.0f)),
                     isDriven ? 0 : tyres * wheelForwardDamping.Value()};
  return step.VectorToWorld(velocity * damping);
}

}  // namespace game
