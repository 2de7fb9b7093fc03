/*
 * Runs the presentation of a new league as a small state machine: city, boss, car, end. OnStart
 * takes the league and starts a timer for the first step; each later NextStage call moves one
 * stage on. Present sets the texts and either plays the animation, whose pictures come through
 * SetNextImage and SetFirstImage, or sets the picture at once. After the last stage the popups are
 * closed.
 */
#include "tycoon_ui/leagues/league_up_view.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/text/script_localization.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kFirstStageDelay = 1;

}  // namespace

void LeagueUpView::Describe(Schema<LeagueUpView>& schema) {
  schema.Required("icon", &LeagueUpView::icon);
  schema.Field("bossSprite", &LeagueUpView::bossSprite);
  schema.Field("carSprite", &LeagueUpView::carSprite);
  schema.Field("citySprite", &LeagueUpView::citySprite);
  schema.Field("animator", &LeagueUpView::animator);
  schema.Required("title", &LeagueUpView::title);
  schema.Required("subtitle", &LeagueUpView::subtitle);
  schema.Readout("stage", &LeagueUpView::stage);
  schema.Action("NextStage", &LeagueUpView::NextStage);
  schema.Action("SetNextImage", &LeagueUpView::SetNextImage);
  schema.Action("SetFirstImage", &LeagueUpView::SetFirstImage);
}

void LeagueUpView::OnStart() {
  currentLeague = LeagueController::Instance->GetCurrentLeague();
  citySpriteNext = currentLeague.data->city->icon;
  CallAfter(kFirstStageDelay, [this] {
    // If NextStage has been called during the delay, the stage is no longer None, and the timer
    // must not skip one.
    if (stage == Stage::None) NextStage();
  });
}

void LeagueUpView::NextStage() {
  namespace general = ScriptLocalization::General;
  const CharacterData& boss = *currentLeague.data->leagueBoss;
  switch (stage) {
    case Stage::None:
      return Present(Stage::City, general::NEW_CITY(), currentLeague.data->city->title);
    case Stage::City:
      // The small icon stands in for a boss without a big one.
      bossSpriteNext = boss.bigIcon ? boss.bigIcon : boss.icon;
      return Present(Stage::Boss, general::NEW_BOSS(), boss.title);
    case Stage::Boss: {
      // The car comes from the boss of the league before, not the new one. At the first league, or
      // when that boss has no car, the stage is skipped and the presentation ends.
      const League previous = LeagueController::Instance->GetPreviousLeague();
      const Ref<CarData> car = previous.data ? previous.data->leagueBoss->car : nullptr;
      if (!car) break;
      carSpriteNext = car->icon;
      return Present(Stage::Car, general::NEW_CAR(), car->title);
    }
    case Stage::Car:
      break;
    case Stage::End:
      // Calls after the end do nothing, so popups opened later are not closed by this view.
      return;
  }
  stage = Stage::End;
  UIController::instance->HidePopups();
}

void LeagueUpView::Present(Stage next, std::string_view heading, std::string_view name) {
  // Set before the animation plays, since both image methods choose their picture by the stage.
  stage = next;
  title->SetText(heading);
  subtitle->SetText(name);
  if (animator) {
    animator->Play("LeagueUp");
  } else {
    SetNextImage();
  }
}

void LeagueUpView::SetNextImage() {
  switch (stage) {
    case Stage::City:
      icon->sprite = citySpriteNext;
      break;
    case Stage::Boss:
      icon->sprite = bossSpriteNext;
      break;
    case Stage::Car:
      icon->sprite = carSpriteNext;
      break;
    // None and End have no picture of their own, so the icon is left alone.
    default:
      break;
  }
}

// Uses the pictures set in the content, whereas SetNextImage uses those taken from the league at
// run time.
void LeagueUpView::SetFirstImage() {
  switch (stage) {
    case Stage::City:
      icon->sprite = citySprite;
      break;
    case Stage::Boss:
      icon->sprite = bossSprite;
      break;
    case Stage::Car:
      icon->sprite = carSprite;
      break;
    default:
      break;
  }
}

}  // namespace game
