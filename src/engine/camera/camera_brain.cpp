/*
 * Copies the pose and lens of the foremost virtual camera onto this object's camera in each late
 * update, mixed with an earlier framing while a blend runs. A change of leader restarts the blend
 * from what the camera shows at that moment. Disabling forgets the leader, so the next framing
 * shown is a cut and not a blend.
 */
#include "engine/camera/camera_brain.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace engine {

CameraBrain::Framing CameraBrain::Framing::Of(const SceneObject& object, const Lens& lens) {
  return {object.Position(), object.Rotation(), lens};
}

CameraBrain::Framing CameraBrain::Framing::Between(const Framing& from, const Framing& to,
                                                   float t) {
  // The clip planes and the kind of projection come from `to` at once; just the two sizes below
  // are mixed.
  Lens lens = to.lens;
  lens.fieldOfView = Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t);
  lens.orthographicSize = Lerp(from.lens.orthographicSize, to.lens.orthographicSize, t);
  // By its angles, as on a tripod: the shortest rotation would tilt the horizon on the way.
  Vec3 angles = ToEuler(from.rotation);
  const Vec3 goal = ToEuler(to.rotation);
  for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], goal[axis]) * t;
  return {Lerp(from.position, to.position, t), FromEuler(angles), lens};
}

void CameraBrain::Describe(Schema<CameraBrain>& schema) {
  schema.Field("blendSeconds", &CameraBrain::blendSeconds);
  schema.Field("blendEase", &CameraBrain::blendEase);
  schema.Readout("live", &CameraBrain::Live);
}

void CameraBrain::OnCreate() { camera = GetComponent<Camera>(); }

void CameraBrain::OnDisable() {
  leader = nullptr;
  hasShown = false;
}

void CameraBrain::OnLateUpdate() {
  const Ref<VirtualCamera> foremost = VirtualCamera::Foremost();
  if (!foremost) return;
  if (foremost != leader) HandOverTo(foremost);

  blendLeft = std::max(blendLeft - Time::Delta(), 0.0f);
  Framing shown = Framing::Of(leader->Object(), *leader);
  if (IsBlending()) {
    if (outgoing) blendStart = Framing::Of(outgoing->Object(), *outgoing);
    // With `blendSeconds` at 1.5 and 0.6 left, the value to ease is 1 - 0.4 = 0.6.
    shown = Framing::Between(blendStart, shown, Eased(blendEase, 1 - blendLeft / blendSeconds));
  }
  Object().SetPose(shown.position, shown.rotation);
  static_cast<Lens&>(*camera) = shown.lens;
  hasShown = true;
}

void CameraBrain::HandOverTo(Ref<VirtualCamera> next) {
  // When a blend is cut short, the next one starts from the mixed pose now on the camera, held
  // still, since no virtual camera stands there.
  outgoing = IsBlending() ? nullptr : leader;
  blendStart = Framing::Of(Object(), *camera);
  blendLeft = hasShown ? blendSeconds : 0;
  leader = next;
}

}  // namespace engine
