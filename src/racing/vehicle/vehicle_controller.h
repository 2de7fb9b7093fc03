#pragma once

#include "framework/util/modifiable_stat.h"
#include "net/scene/network_component.h"

namespace engine {
struct RaycastHit;
}  // namespace engine

namespace game {

class Drifting;
class SurfaceInfo;
class VehicleDefinition;
class WheelTrail;

/// A car: one rigid body carried by ray wheels, and driven through `throttle`, `brake` and `steer`.
/// Every peer simulates every car. Effects change it by attaching modifiers to its stats.
class VehicleController : public net::NetworkComponent {
 public:
  struct Wheel {
    static void Describe(Schema<Wheel>& schema);

    /// The mount, a child of the body: where the top of the tyre is at full compression.
    Ref<SceneObject> transform;
    bool turn = false;
    float radius = 0.5f;

    /// The mount, and the corner of the collider nearest to it, in the body's space.
    Vec3 meshRoot{0};
    Vec3 pointOnCollider{0};

    Ref<Collider> contact;
    /// That of `contact`, if it has one.
    Ref<SurfaceInfo> surface;
    Vec3 contactPoint{0};
    Vec3 contactNormal{0};
    float contactDistance = 0;
    float compression = 0;
    float compressionUnclamped = 0;
    float airTime = 0;

    Ref<SceneObject> mesh;
    float smoothedY = 0;
    /// In degrees.
    float rotation = 0;
    Ref<WheelTrail> trail;
    Ref<WheelTrail> skidTrail;
    bool surfaceDragApplied = false;
    float currentSurfaceDrag = 0;
  };

  static void Describe(Schema<VehicleController>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  bool IsDrifting() const;
  bool IsColliding() const { return numContacts > 0; }
  bool HasShieldEffect() const;
  bool IsStunned() const;
  float WorldSuspensionDistance() const;
  /// The fraction of the road that it is nearest to; 0 without a road.
  double GetCurrentSplinePosition() const;

  /// Drops it back on the road as a ghost; without a road the match respawns it.
  void ResetVehicle();
  /// One physics step of a boost along its nose: a power of 50 accelerates by 1 m/s².
  void Push(float power) const;
  void OnFinished();
  void SetBodyMaterial();
  /// To be called after a change of `wheelScale`.
  void WheelPropertiesChanged();
  void UpdateWheelMeshes();

  /// From -1 (backwards) to 1.
  float throttle = 0;
  float brake = 0;
  /// From -1 (left) to 1.
  float steer = 0;

  /// At a standstill; it fades to nothing at `maxSpeed`.
  FloatStat acceleration = 25;
  FloatStat maxSpeed = 28;
  /// The share of the engine's upward push that remains on a slope.
  FloatStat wallClimbing = 0.1f;
  /// In radians per second squared; it fades to nothing at a yaw rate of `maxTurnSpeed`.
  FloatStat steerForce = 40;
  FloatStat maxTurnSpeed = 3.5f;
  FloatStat springForce = 15;
  FloatStat springDamping = 0.35f;
  FloatStat suspensionDistance = 0.3f;
  FloatStat wheelScale = 1;
  /// Times the friction of the ground gives the grip, which is at most 1.
  FloatStat wheelFriction = 4;
  /// The share of the tyres' hold that is left after `slipTime` seconds of steering.
  FloatStat slipFriction = 0.5f;
  FloatStat slipTime = 2;
  FloatStat slipRecoverSpeed = 5;
  FloatStat wheelForwardDamping = 0.8f;
  FloatStat wheelSideDamping = 0.9f;
  BoolStat enableSteering = true;
  BoolStat enableEngine = true;
  /// An acceleration in the body's space, reached at `maxSpeed`.
  Vec3 downforce{0};
  float tiltBalancingForce = 1;

  Ref<RigidBody> body;
  /// The visible car, which follows the body.
  Ref<SceneObject> bodySyncTransform;
  Ref<MeshRenderer> bodyRenderer;
  Ref<SceneObject> hull;
  Ref<SceneObject> fxRootRear;
  std::vector<Wheel> wheels;
  /// Set by whoever spawns the car.
  Ref<VehicleDefinition> definition;

  /// Along its nose; negative in reverse.
  float currentSpeed = 0;
  float smoothedSteer = 0;
  bool inAir = false;
  Vec3 lastGroundPosition{0};
  Ref<Spline> roadSpline;

  /// After `ResetVehicle` has put it back on the road.
  Event<> onReset;

 private:
  /// What one physics step has found out about the car.
  struct Step;

  void MountWheel(Wheel& wheel);

  /// Casts the rays of all the wheels at once, and reads what each meets.
  void CastWheelRays(const Step& step);
  void TakeWheelHit(Wheel& wheel, const Step& step, const engine::RaycastHit* hit, float aboveHub,
                    float travel) const;
  void MeasureGround(Step& step);
  void ApplySteering(const Step& step);
  float SteeringResponse(const Step& step) const;
  void RecoverFromSlip();
  void ApplyLean(const Step& step);
  void RunEngine(Step& step) const;
  void ApplyDownforce(const Step& step);
  void ApplyWheelForce(const Wheel& wheel, const Step& step);
  Vec3 WheelDamping(Vec3 point, float spring, const Step& step) const;

  void UpdateTrails(Wheel& wheel) const;
  void UpdateSurfaceDrag(Wheel& wheel);
  void UpdateWheelHeight(Wheel& wheel) const;
  void PoseWheel(Wheel& wheel, Quat steering) const;
  float VisibleSteer() const;

  void CheckStuck();
  /// Where no race's stuck rule runs, as in an arena, a car that cannot steer, on its side or
  /// its roof, would stay there for good: after a while it is reset all the same.
  void CheckOverturned();

  Ref<SceneObject> centerOfMass;
  Ref<ParticleSystem> dirtParticles;
  Template<> wheelMesh;
  /// Over the share of `maxSpeed`.
  Curve steerSpeedCurve;
  Vec3 forceOffset{0};
  /// How far the wheels' forces move from the height of the centre of mass towards the ground.
  float forcePosition = 0;
  float leanForceSide = 0;
  float steeringSmoothing = 10;
  /// Blends the springs' direction from the ground's normal to the body's up axis.
  float upwardSuspension = 0;
  float wheelTurnAngle = 40;
  bool preventChassisPenetration = true;

  Ref<Drifting> drifting;
  LayerMask wheelMask;
  float slipTimer = 0;
  int numContacts = 0;
  Vec3 previousPosition{0};
  float stuckTime = 0;
  float overturnedTime = 0;
};

}  // namespace game
