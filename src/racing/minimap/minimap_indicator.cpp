/*
 * Keeps a sprite over its owner on the minimap. `OnStart` detaches the icon from the owner, so its
 * scale and rotation are its own, and `Place` then sets its position, turn and size anew on each
 * update. Icons of type PLAYER also choose a sprite in `UpdateSprite`, at start and again when a
 * crown is captured, returned or destroyed.
 */
#include "racing/minimap/minimap_indicator.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/world/sprite_renderer.h"
#include "modes/tag/tag_game_mode.h"
#include "modes/tag/vehicle_tag.h"
#include "net/scene/network_component.h"
#include "net/session/network.h"
#include "racing/minimap/minimap_camera_controller.h"

namespace game {
namespace {

/// Others' icons are smaller, and so is any at the edge.
constexpr float kSmaller = 0.7f;
/// How fast an icon eases to its size, per second.
constexpr float kEasing = 30;
// Car icons use the owner's id as their height. With ids 3 for the local car and 4 for another,
// the heights are 3 and -96, so the camera above sees the local icon on top.
constexpr int kOthersBelow = 100;

/// The heading of `ToEuler`, in degrees, without the pitch and roll that it also measures.
float HeadingOf(Quat rotation) {
  const Vec3 forward = rotation * kForward;
  // A forward that points almost straight up or down has no usable x and z, so the angle is taken
  // from `ToEuler` there. Otherwise a forward of (1, 0, 0) gives 90 degrees.
  if (std::hypot(forward.x, forward.z) < 1e-3f) return engine::ToEuler(rotation).y;
  return engine::Degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

void MinimapIndicator::Describe(Schema<MinimapIndicator>& schema) {
  schema.Field("size", &MinimapIndicator::size);
  schema.Field("rotate", &MinimapIndicator::rotate);
  schema.Field("playerSprite", &MinimapIndicator::playerSprite);
  schema.Field("enemySprite", &MinimapIndicator::enemySprite);
  schema.Field("taggedSprite", &MinimapIndicator::taggedSprite);
  schema.Field("type", &MinimapIndicator::type);
  schema.Field("fixedRotation", &MinimapIndicator::fixedRotation);
  schema.Field("showOnlyIfTagged", &MinimapIndicator::showOnlyIfTagged);
  schema.Field("showOffScreen", &MinimapIndicator::showOffScreen);
  schema.Action("UpdateSprite", &MinimapIndicator::UpdateSprite);
}

void MinimapIndicator::OnStart() {
  SceneObject& self = Object();
  // Offset, parent and rotation are read before the detach below, after which the local values no
  // longer relate to the owner.
  offset = self.LocalPosition();
  originalParent = self.Parent();
  startRotation = self.LocalRotation();
  const Vec3 start = engine::ToEuler(startRotation);
  startTilt = FromEuler({start.x, 0, start.z});
  self.SetParent(nullptr);
  if (originalParent) self.SetPosition(originalParent->Position());
  self.SetLocalScale(Vec3(size));
  if (!rotate) self.SetLocalRotation(startRotation);
  minimapCamera = FindComponent<MinimapCameraController>();
  myRenderer = GetComponent<SpriteRenderer>();

  if (type != MinimapIndicatorType::PLAYER) return;
  const Ref<net::NetworkComponent> owner =
      originalParent ? originalParent->GetComponentInParent<net::NetworkComponent>() : nullptr;
  if (owner && owner->owner == *net::Network::playerId) {
    isPlayer = true;
    yPos = owner->owner;
  } else {
    isPlayer = false;
    yPos = (owner ? owner->owner : 0) - kOthersBelow;
    // The scale was set from the full size above, so another's icon starts large and eases down.
    // With size 1 it settles at 0.7, and at the edge, where `kSmaller` applies once more, at 0.49.
    size *= kSmaller;
  }
  UpdateSprite();
  if (const Ref<TagGameMode> mode = TagGameMode::Instance) {
    ListenWhileAlive(mode->tagCapturedEvent, &MinimapIndicator::UpdateSprite);
    ListenWhileAlive(mode->tagReturnedEvent, &MinimapIndicator::UpdateSprite);
    ListenWhileAlive(mode->vehicleTagDestroyEvent, &MinimapIndicator::UpdateSprite);
  }
}

void MinimapIndicator::UpdateSprite() {
  if (type != MinimapIndicatorType::PLAYER || !originalParent || !myRenderer) return;
  // A crown carrier shows the crown, upright.
  const bool tagged = bool(VehicleTag::CrownOf(originalParent->Root()));
  myRenderer->SetSprite(tagged ? taggedSprite : isPlayer ? playerSprite : enemySprite);
  // For a car's icon this replaces the `rotate` set through the schema. When false, `Place` uses
  // `fixedRotation`.
  rotate = !tagged;
}

void MinimapIndicator::OnUpdate() {
  if (!net::Network::Scene()) return;
  // Being detached, the icon is not destroyed along with its owner and has to remove itself.
  if (!originalParent) {
    Object().Destroy();
    return;
  }
  if (showOnlyIfTagged) {
    const bool shown = VehicleTag::LocalCarHoldsCrown();
    if (myRenderer) myRenderer->SetEnabled(shown);
    // `Place` may switch the renderer on again, so it must not run while the icon is hidden.
    if (!shown) return;
  }
  Place();
}

void MinimapIndicator::Place() {
  SceneObject& self = Object();
  const Vec3 placed = originalParent->PointToWorld(offset);
  const float height = type == MinimapIndicatorType::OTHER ? placed.y : static_cast<float>(yPos);
  self.SetPosition({placed.x, height, placed.z});
  if (rotate) {
    // The tilt is applied first and the heading then turns the result about the vertical, so a
    // car's pitch and roll do not tip its icon.
    self.SetRotation(engine::AngleAxis(HeadingOf(originalParent->Rotation()), kUp) * startTilt);
  } else {
    self.SetRotation(fixedRotation);
  }
  if (!minimapCamera || !myRenderer) return;

  const SceneObject& eye = minimapCamera->Object();
  const Vec3 seen = eye.PointToLocal(self.Position());
  // Half the icon is held back so that it stays whole at the edge. A view of 50 and a size of 4
  // give a reach of 48: an icon seen at (60, 10) is moved to (48, 10).
  const float reach = minimapCamera->attachedCamera->orthographicSize - size / 2;
  const bool inside = std::abs(seen.x) <= reach && std::abs(seen.y) <= reach;
  const float easing = Clamp01(Time::SmoothDelta() * kEasing);
  const float current = self.LocalScale().x;
  if (inside) {
    myRenderer->SetEnabled(true);
    self.SetLocalScale(Vec3(Lerp(current, size, easing)));
  } else if (showOffScreen) {
    myRenderer->SetEnabled(true);
    const Vec3 clamped{std::clamp(seen.x, -reach, reach), std::clamp(seen.y, -reach, reach),
                       seen.z};
    self.SetPosition(eye.PointToWorld(clamped));
    self.SetLocalScale(Vec3(Lerp(current, size * kSmaller, easing)));
  } else {
    myRenderer->SetEnabled(false);
  }
}

}  // namespace game
