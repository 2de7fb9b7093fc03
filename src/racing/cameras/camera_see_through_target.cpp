/*
 * Swaps the car's paint for a see-through copy while it is hidden, and puts the original back once
 * it is visible or the component is destroyed. The two handlers can be triggered as actions or,
 * with autoTrackVisibility, by a test each frame. The renderers and their original materials lie
 * in two lists that match by index.
 */
#include "racing/cameras/camera_see_through_target.h"

#include "engine/content/load.h"
#include "engine/content/schema.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

void CameraSeeThroughTarget::Describe(Schema<CameraSeeThroughTarget>& schema) {
  schema.Required("targetCollider", &CameraSeeThroughTarget::targetCollider);
  schema.Required("hiddenMaterial", &CameraSeeThroughTarget::hiddenMaterial);
  schema.Field("autoTrackVisibility", &CameraSeeThroughTarget::autoTrackVisibility);
  schema.Action("OnTargetHidden", &CameraSeeThroughTarget::OnTargetHidden);
  schema.Action("OnTargetVisible", &CameraSeeThroughTarget::OnTargetVisible);
  schema.Readout("hidden", [](const CameraSeeThroughTarget& target) { return target.hidden; });
}

void CameraSeeThroughTarget::OnUpdate() {
  if (!autoTrackVisibility) return;
  if (IsBlocked()) {
    OnTargetHidden();
  } else {
    OnTargetVisible();
  }
}

bool CameraSeeThroughTarget::IsBlocked() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  const SceneObject& box = targetCollider->Object();
  const Vec3 eye = camera->Object().Position();
  const Vec3 toTarget = box.Position() - eye;
  // Sweeps a box of the car's size from the camera to the car, so something that covers only part
  // of it also counts. Hitting the car's own body first means the view is clear.
  const auto hit = engine::physics::BoxCast(eye, targetCollider->Size() * 0.5f, box.Rotation(),
                                            toTarget, Length(toTarget));
  return hit && hit->body != targetCollider->AttachedBody();
}

void CameraSeeThroughTarget::OnTargetHidden() {
  // The test calls this every frame while the car is blocked; a second run would clear the saved
  // originals.
  if (hidden) return;
  hidden = true;
  renderers.clear();
  originalMaterials.clear();
  for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>()) {
    const Ref<Material> paint = renderer->GetMaterial();
    if (!paint || paint->shader != kPaintShader) continue;
    const Ref<Material> seeThrough = engine::CreateAsset<Material>();
    seeThrough->CopyFrom(*hiddenMaterial);
    // This must follow CopyFrom: the hidden material is the base, and the car's own paint
    // properties go on top.
    seeThrough->CopyPropertiesFrom(*paint);
    renderers.push_back(renderer);
    originalMaterials.push_back(paint);
    renderer->SetMaterial(seeThrough);
  }
}

void CameraSeeThroughTarget::OnTargetVisible() {
  if (!hidden) return;
  hidden = false;
  for (size_t i = 0; i < renderers.size(); ++i) {
    // A renderer may have been destroyed while the car was hidden.
    if (renderers[i]) renderers[i]->SetMaterial(originalMaterials[i]);
  }
}

void CameraSeeThroughTarget::OnDestroy() { OnTargetVisible(); }

}  // namespace game
