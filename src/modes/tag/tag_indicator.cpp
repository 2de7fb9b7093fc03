#include "modes/tag/tag_indicator.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"

namespace game {
namespace {

constexpr float kAboveTarget = 1.5f;
constexpr float kOnScreenScale = 0.65f;
constexpr float kEasing = 30;

}  // namespace

void TagIndicator::Describe(Schema<TagIndicator>& schema) {
  schema.Field("targetTag", &TagIndicator::targetTag);
  schema.Field("showOnScreen", &TagIndicator::showOnScreen);
  schema.Field("showOffScreen", &TagIndicator::showOffScreen);
}

void TagIndicator::OnStart() {
  rectTransform = GetComponent<UiRect>();
  image = GetComponent<Image>();
}

void TagIndicator::OnLateUpdate() {
  if (!image) return;
  if (!target) target = FindObjectWithTag(targetTag);
  const Ref<Camera> eye = Camera::Main();
  // On our own car the crown needs no marker, which would only cover it and our name.
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  const bool ours =
      target && scene && scene->LocalPlayer() && &target->Root() == scene->LocalPlayer().Get();
  if (!target || !eye || ours) {
    image->SetEnabled(false);
    return;
  }
  image->SetEnabled(true);
  Place(*eye);
}

void TagIndicator::Place(const Camera& eye) {
  const Vec3 point = target->Position() + kUp * kAboveTarget;
  const bool behind = eye.Object().PointToLocal(point).z < 0;
  Vec3 seen = eye.WorldToScreenPoint(point);
  const Vec2 screen = eye.ScreenSize();
  // Behind the camera the projection comes out mirrored round the middle, and is turned back, so
  // that the marker waits at the edge on the side where the crown is.
  if (behind) seen = {screen.x - seen.x, screen.y - seen.y, seen.z};
  const Vec2 half = rectTransform ? rectTransform->Size() * 0.5f : Vec2(0);
  const bool onScreen = !behind && seen.x > half.x && seen.y > half.y &&
                        seen.x < screen.x - half.x && seen.y < screen.y - half.y;
  const float ease = Clamp01(Time::SmoothDelta() * kEasing);
  SceneObject& self = Object();
  const auto scaleTowards = [&](float wanted) {
    const Vec3 now = self.LocalScale();
    self.SetLocalScale(now + (Vec3(wanted) - now) * ease);
  };
  if (onScreen) {
    image->SetEnabled(showOnScreen);
    scaleTowards(kOnScreenScale);
    self.SetPosition({seen.x, seen.y, 0});
    return;
  }
  const bool fullyOff = seen.x <= -half.x || seen.y <= -half.y || seen.x >= screen.x + half.x ||
                        seen.y >= screen.y + half.y;
  image->SetEnabled(showOnScreen ? showOffScreen : showOffScreen && fullyOff);
  self.SetPosition({std::clamp(seen.x, half.x, screen.x - half.x),
                    std::clamp(seen.y, half.y, screen.y - half.y), 0});
  scaleTowards(1);
}

}  // namespace game
