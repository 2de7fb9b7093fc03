/*
 * Picks a target and points the on-screen arrow at it, once per late update. The crown decides
 * which tag to look for, `PickClosestTarget` chooses the object nearest to the main camera, and
 * `Point` places the indicator. The component sits on the arrow itself: its parent is what gets
 * moved and its graphics shown or hidden, while only the arrow turns.
 */
#include "racing/minimap/target_indicator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "modes/tag/vehicle_tag.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/minimap/target_info.h"

namespace game {

void TargetInfo::Describe(Schema<TargetInfo>& schema) { schema.Field("icon", &TargetInfo::icon); }

void TargetIndicator::Describe(Schema<TargetIndicator>& schema) {
  schema.Field("targetTagged", &TargetIndicator::targetTagged);
  schema.Field("targetNotTagged", &TargetIndicator::targetNotTagged);
  schema.Field("offsetPixels", &TargetIndicator::offsetPixels);
  schema.Field("iconRenderer", &TargetIndicator::iconRenderer);
  schema.Field("defaultIcon", &TargetIndicator::defaultIcon);
  schema.Required("screenArea", &TargetIndicator::screenArea);
}

void TargetIndicator::OnStart() {
  if (const Ref<SceneObject> indicator = Object().Parent()) {
    // Inactive children are included, so graphics that are off at the start are still switched
    // along with the rest.
    renderers = indicator->GetComponentsInChildren<Graphic>(engine::Inactive::Include);
  }
}

bool TargetIndicator::LocalCarHoldsCrown() const { return VehicleTag::LocalCarHoldsCrown(); }

void TargetIndicator::PickClosestTarget(const std::string& tag) {
  // The tag search is repeated only when the tag changes or the last pick came up empty. Otherwise
  // the kept list is measured again, so an object that appears later is not considered until then.
  if (!target || tag != currentTargetTag) {
    targets = FindObjectsWithTag(tag);
    currentTargetTag = tag;
  }
  target = nullptr;
  const Ref<Camera> eye = Camera::Main();
  if (!eye) return;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Ref<SceneObject>& candidate : targets) {
    if (!candidate) continue;
    const Ref<TargetInfo> info = candidate->GetComponent<TargetInfo>();
    if (info && !info->IsEnabled()) continue;
    // Squared lengths sort the same way as lengths and need no root. On a tie the earlier
    // candidate stays.
    const float distance = engine::LengthSquared(candidate->Position() - eye->Object().Position());
    if (distance >= nearest) continue;
    nearest = distance;
    target = candidate;
    // Written for each nearer candidate in turn, so the last write belongs to the final pick.
    if (iconRenderer) iconRenderer->sprite = info ? info->icon : defaultIcon;
  }
}

void TargetIndicator::OnLateUpdate() {
  if (!screenArea || !net::Network::Scene()) return;
  PickClosestTarget(LocalCarHoldsCrown() ? targetTagged : targetNotTagged);
  const Ref<SceneObject> local = net::Network::Scene()->LocalPlayer();
  // A target that is part of the local player's own object is not pointed at.
  const bool shown = target && (!local || &target->Root() != local.Get());
  for (const Ref<Graphic>& graphic : renderers) {
    if (graphic) graphic->SetEnabled(shown);
  }
  const Ref<Camera> eye = Camera::Main();
  if (shown && eye) Point(*eye);
}

void TargetIndicator::Point(const Camera& eye) {
  const Vec2 screenSize = eye.ScreenSize();
  Vec3 seen = eye.WorldToScreenPoint(target->Position());
  // Behind the camera the point comes out mirrored, so it is turned back round the middle.
  if (Dot(target->Position() - eye.Object().Position(), eye.Object().Forward()) < 0) {
    seen = {screenSize.x - seen.x, screenSize.y - seen.y, seen.z};
  }
  const engine::Rect area = screenArea->ScreenRect();
  // The arrow circles the area's pivot, which need not be its middle.
  const Vec2 middle = area.min + screenArea->Pivot() * area.Size();
  const Vec2 toTarget = Vec2(seen.x, seen.y) - middle;
  const float length = glm::length(toTarget);
  if (length <= 0) return;
  const Vec2 along = toTarget / length;

  SceneObject& indicator = *Object().Parent();
  const Ref<UiRect> box = indicator.GetComponent<UiRect>();
  const Vec2 half = box ? box->Size() * 0.5f : Vec2(0);
  // The area is shrunk by half the indicator's size, so its centre can reach the border without
  // the indicator sticking out.
  const Vec2 low = area.min + half;
  const Vec2 high = area.max - half;
  const Vec2 clamped = glm::clamp(Vec2(seen.x, seen.y), low, high);
  // The share of the way to the target at which the line meets the border. From a middle of (500,
  // 500) to a target at (1500, 600), with `high` at (900, 900), the shares are 0.4 and 1. The
  // smaller wins, and the indicator stands at (900, 540).
  const float share = std::min(std::abs(clamped.x - middle.x) / std::abs(toTarget.x),
                               std::abs(clamped.y - middle.y) / std::abs(toTarget.y));
  // For a target inside the area the share is 1 and the offset decides: at 300 pixels away the
  // indicator stops 96 short, at 204.
  const float distance = std::min(length * share, length - offsetPixels);
  const Vec2 place = middle + along * distance;
  indicator.SetPosition({place.x, place.y, 0});
  Object().SetLocalRotation(engine::FromToRotation(kUp, {along.x, along.y, 0}));
}

}  // namespace game
