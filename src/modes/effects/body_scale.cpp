/*
 * Keeps one factor per effect and sets the body's scale from their product. Changes go through Set
 * and Remove, which both end in Apply; a tween calls Set at each step. Apply works from the stored
 * original and not from the current size, so repeated changes do not drift.
 */
#include "modes/effects/body_scale.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "net/bodies/sync_transform.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void BodyScale::Describe(Schema<BodyScale>& /*schema*/) {}

Ref<BodyScale> BodyScale::Of(SceneObject& body) {
  if (const Ref<BodyScale> existing = body.GetComponent<BodyScale>()) return existing;
  const Ref<BodyScale> scale = body.AddComponent<BodyScale>();
  scale->original = body.LocalScale();
  return scale;
}

BodyScale::Handle BodyScale::Add() {
  const Handle handle = nextHandle++;
  // A factor of 1 leaves the product as it is, so the scale need not be applied yet.
  factors[handle] = 1;
  return handle;
}

void BodyScale::Set(Handle handle, float factor) {
  const auto found = factors.find(handle);
  // Handles are not reused, so a tween still running after Remove ends up here and cannot bring
  // its factor back.
  if (found == factors.end()) return;
  found->second = factor;
  Apply();
}

float BodyScale::Get(Handle handle) const {
  const auto found = factors.find(handle);
  return found == factors.end() ? 1 : found->second;
}

void BodyScale::Remove(Handle handle) {
  if (factors.erase(handle) > 0) Apply();
}

void BodyScale::TweenTo(Handle handle, float factor, float seconds, Ease ease,
                        std::function<void()> done) {
  const Ref<BodyScale> self = this;
  tween::Value(self, Get(handle), factor, seconds,
               [handle](BodyScale& scale, float value) { scale.Set(handle, value); })
      .Ease(ease)
      .OnComplete([self, handle, factor, done = std::move(done)] {
        if (self) self->Set(handle, factor);
        if (done) done();
      });
}

void BodyScale::Apply() {
  float product = 1;
  for (const auto& [handle, factor] : factors) product *= factor;
  // With factors 2 and 0.5 the body has its own size; removing the 2 leaves it at half.
  Object().SetLocalScale(factors.empty() ? original : original * product);
  for (const Ref<net::SyncTransform>& follower : net::SyncTransform::FollowersOf(Object())) {
    if (follower) follower->SyncScale();
  }
  if (const Ref<VehicleController> vehicle = Object().GetComponentInParent<VehicleController>()) {
    vehicle->WheelPropertiesChanged();
  }
}

}  // namespace game
