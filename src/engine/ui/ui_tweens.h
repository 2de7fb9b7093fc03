#pragma once

#include "engine/animation/tween.h"

namespace engine {
class FadeGroup;
class Graphic;
class Surface;
class UiRect;
}  // namespace engine

/// Tweens of what only the interface has. Positions, rotations and scales take the ordinary ones.
namespace engine::tween {

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween FadeAll(Ref<FadeGroup> group, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween FillTo(Ref<Surface> surface, float amount, float seconds);
/// To an offset from the rectangle's home; zero brings it home.
Tween Slide(Ref<UiRect> rect, Vec2 offset, float seconds);
/// Moves the right anchor, which is how a bar with a round end fills.
Tween StretchTo(Ref<UiRect> rect, float rightAnchor, float seconds);

}  // namespace engine::tween
