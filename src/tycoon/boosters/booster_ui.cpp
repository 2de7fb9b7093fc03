/*
 * Slides a badge in or out and writes its countdown. The booster events carry no type, so a badge
 * asks `GarageController` for the state of its own booster whichever one changed. A loaded level
 * triggers the same check, which puts the badge right without any booster event.
 */
#include "tycoon/boosters/booster_ui.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/flow/game_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// From its home beyond the edge to just inside it.
constexpr float kSlideDistance = 144;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void BoosterUI::Describe(Schema<BoosterUI>& schema) {
  schema.Required("boosterType", &BoosterUI::boosterType);
  schema.Required("timer", &BoosterUI::timer);
}

void BoosterUI::OnEnable() {
  ListenWhileEnabled(Booster::OnBoosterEnabledEvent, &BoosterUI::UpdateBooster);
  ListenWhileEnabled(Booster::OnBoosterDisabledEvent, &BoosterUI::UpdateBooster);
  ListenWhileEnabled(GameController::OnLevelLoaded, &BoosterUI::UpdateBooster);
}

void BoosterUI::UpdateBooster() {
  const bool isActive = GarageController::instance->GetBooster(boosterType).active;
  tween::Slide(GetComponent<UiRect>(), {isActive ? kSlideDistance : 0, 0}, kSlideSeconds);
}

void BoosterUI::OnUpdate() {
  const float secondsLeft = GarageController::instance->GetBooster(boosterType).duration;
  // At 0 the text is left alone, so the badge slides out with the last time it showed.
  if (secondsLeft > 0) timer->SetText(UIController::GetSecondsAsHMS(secondsLeft));
}

}  // namespace game
