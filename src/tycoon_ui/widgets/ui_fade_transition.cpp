/*
 * Covers the screen by fading one image's alpha up, and uncovers it by fading the alpha back down.
 * Both ways go through Fade, so the newest call wins.
 */
#include "tycoon_ui/widgets/ui_fade_transition.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace game {

namespace {

constexpr Color kSolidColor{0.17f, 0.32f, 0.44f, 1};
constexpr float kOutSeconds = 0.15f;
constexpr float kInSeconds = 0.3f;

}  // namespace

void UIFadeTransition::Describe(Schema<UIFadeTransition>& schema) {
  schema.Required("image", &UIFadeTransition::image);
}

void UIFadeTransition::OnEnable() {
  image->color = kSolidColor;
  // The largest index makes this the last sibling, to be drawn over the others.
  Object().SetSiblingIndex(std::numeric_limits<int>::max());
  Instance = this;
}

Tween UIFadeTransition::TransitionOut() { return Fade(0, 1, kOutSeconds); }

Tween UIFadeTransition::TransitionIn() {
  return Fade(1, 0, kInSeconds).OnComplete([cover = image] { cover->Object().SetActive(false); });
}

Tween UIFadeTransition::Fade(float from, float to, float seconds) {
  // A fade still running would fight the new one over the alpha.
  tween::KillAll(image);
  image->color = kSolidColor.WithAlpha(from);
  image->Object().SetActive(true);
  return tween::Fade(image, to, seconds).Unscaled();
}

}  // namespace game
