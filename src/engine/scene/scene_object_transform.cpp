/*
 * Keeps each object's local placement and derives its world pose from it when needed. Setters of
 * world values convert into the parent's space and go through the local setters, which mark the
 * pose stale for the whole subtree.
 */
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
  if (std::exchange(localRotation, value) != value) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) MarkMoved();
}

void SceneObject::SetPosition(Vec3 value) {
  SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
  // The conjugate undoes a rotation of unit length. Below a parent turned by 90 degrees, a world
  // turn of 120 about the same axis is stored as 30.
  SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value));
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::PointToLocal(Vec3 world) const {
  const Vec3 inParent = parent ? parent->PointToLocal(world) : world;
  Vec3 local = glm::conjugate(localRotation) * (inParent - localPosition);
  // Most objects keep their size, and dividing by one changes nothing.
  if (localScale == Vec3(1)) return local;
  for (int axis = 0; axis < 3; ++axis) {
    // A flattened axis has no inverse and yields 0. With scale (2, 1, 0), an offset of (4, 3, 5)
    // becomes (2, 3, 0).
    local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
  }
  return local;
}

void SceneObject::RefreshPose() const {
  pose = {ComposeMatrix(localPosition, localRotation, localScale), localRotation, localScale,
          pose.version + 1, /*isStale=*/false};
  if (!parent) return;
  const Pose& above = parent->WorldPose();
  pose.matrix = above.matrix * pose.matrix;
  pose.rotation = above.rotation * pose.rotation;
  // Scales multiply axis by axis without regard to rotation, so skew shows in the matrix alone.
  pose.scale *= above.scale;
}

void SceneObject::ReportMovesTo(Component& component) {
  std::erase(moveWatchers, Ref<Component>());
  moveWatchers.emplace_back(component);
}

// Below a stale pose all poses are stale, so the walk can stop at the first.
void SceneObject::MarkMoved() {
  // Watchers therefore hear of the first move, and of no further one until the pose has been
  // refreshed.
  if (std::exchange(pose.isStale, true)) return;
  for (const Ref<Component>& watcher : moveWatchers) {
    if (watcher) watcher->OnMoved();
  }
  for (const std::unique_ptr<SceneObject>& child : children) child->MarkMoved();
}

}  // namespace engine
