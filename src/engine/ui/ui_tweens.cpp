/*
 * Builds tweens for interface objects by telling To how to read and write one value of the target,
 * either through a member or through a pair of functions.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/fade_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine::tween {

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
  const auto get = [](Graphic& target) { return target.color.a; };
  const auto set = [](Graphic& target, float value) { target.color.a = value; };
  return To(graphic, get, set, alpha, seconds);
}

Tween FadeAll(Ref<FadeGroup> group, float alpha, float seconds) {
  return To(group, &FadeGroup::alpha, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
  // Alpha is part of the colour, so a Fade running on the same graphic writes to the same value.
  return To(graphic, &Graphic::color, to, seconds);
}

Tween FillTo(Ref<Surface> surface, float amount, float seconds) {
  return To(surface, &Surface::fillAmount, amount, seconds);
}

Tween Slide(Ref<UiRect> rect, Vec2 offset, float seconds) {
  // The offset is applied to the current home at each write, so a slide still ends in the right
  // place if a layout moves the home.
  return To(rect, &UiRect::Offset, &UiRect::SetOffset, offset, seconds);
}

Tween StretchTo(Ref<UiRect> rect, float rightAnchor, float seconds) {
  const auto get = [](UiRect& target) { return target.Anchors().max.x; };
  const auto set = [](UiRect& target, float value) {
    // The other three anchors are read afresh and written back unchanged.
    Rect anchors = target.Anchors();
    anchors.max.x = value;
    target.SetAnchors(anchors);
  };
  return To(rect, get, set, rightAnchor, seconds);
}

}  // namespace engine::tween
