/*
 * Keeps at most one trail per wheel. StartTrail applies a surface's friction and mark, OnUpdate
 * counts down a fixed duration, and EndTrail lifts the friction, lets the mark go and notes the
 * time. IsImmuneTo uses that time to refuse a new start.
 */
#include "racing/surfaces/wheel_trail.h"

#include "engine/content/schema.h"
#include "racing/surfaces/surface_info.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// How long a trail lies where it was left.
constexpr double kLingerSeconds = 10;
/// Clears the paint on the road.
constexpr float kLift = 0.07f;

}  // namespace

void WheelTrail::Describe(Schema<WheelTrail>& schema) {
  schema.Field("trailPrefab", &WheelTrail::trailPrefab);
}

void WheelTrail::OnUpdate() {
  if (trailEndDelay <= 0) return;
  trailEndDelay -= Time::Delta();
  if (trailEndDelay <= 0) EndTrail();
}

Template<> WheelTrail::GetSurfaceTrailPrefab(const SurfaceInfo& info) const {
  return info.trailPrefab ? info.trailPrefab : trailPrefab;
}

void WheelTrail::StartTrail(SurfaceInfo& info) {
  // Repeated calls on one surface stop here, so its friction is not added twice and its countdown
  // does not start over.
  if (surface == &info) return;
  const Template<> prefab = GetSurfaceTrailPrefab(info);
  // A surface that comes out with the wheel's own template never displaces a trail; another does
  // once EndTrail lets the old one go.
  if (surface && (prefab == trailPrefab || !EndTrail())) return;
  if (IsImmuneTo(info)) return;

  if (info.useFrictionMultiplier) vehicle->wheelFriction.AddModifier(info.frictionMultiplier);
  surface = info;
  trailEndDelay = info.trailEndDelay;
  if (prefab) trail = Instantiate(prefab, Object());
}

bool WheelTrail::IsImmuneTo(const SurfaceInfo& info) const {
  const auto ended = lastTrailEndTime.find(GetSurfaceTrailPrefab(info).Get());
  // With an immunity of 3 seconds, a trail that ended at 10 cannot start again until 13. Surfaces
  // that share a template share this time.
  if (ended != lastTrailEndTime.end() && Time::Now() - ended->second < info.frictionImmunityTime) {
    return true;
  }
  return info.ownerComponent && info.ownerComponent->owner == vehicle->owner &&
         !vehicle->IsLocalBotPlayer();
}

bool WheelTrail::EndTrail() {
  if (!surface) return true;
  if (trailEndDelay > 0) return false;

  vehicle->wheelFriction.RemoveModifier(surface->frictionMultiplier);
  lastTrailEndTime[GetSurfaceTrailPrefab(*surface).Get()] = Time::Now();
  // Cleared only now, because the friction and the template above are read from it.
  surface = nullptr;
  if (const Ref<SceneObject> laid = std::exchange(trail, nullptr)) {
    // Detached from the wheel, the mark stays where it was laid instead of moving on with the car.
    laid->SetParent(nullptr);
    laid->DestroyAfter(kLingerSeconds);
  }
  return true;
}

void WheelTrail::Follow(const SceneObject& car, Vec3 tread) {
  if (trail) trail->SetPose(car.PointToWorld(tread + kUp * kLift), car.Rotation());
}

}  // namespace game
