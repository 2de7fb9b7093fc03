/*
 * Shows the track's level and the first bot car which that level has not reached, and passes
 * purchases on to the garage. The city is read once on start and kept, while the level is read
 * from the save on each redraw. A purchase redraws the screen directly, and so does the garage's
 * track event while the screen is enabled.
 */
#include "tycoon_ui/screens/track_upgrade_ui.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "framework/util/extension_methods.h"
#include "tycoon/departments/department_upgrade.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon_ui/cars/bot_car_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/screens/department_upgrade_item_ui.h"
#include "tycoon_ui/widgets/star_container.h"

namespace game {

void TrackUpgradeUI::Describe(Schema<TrackUpgradeUI>& schema) {
  schema.Required("cityIcon", &TrackUpgradeUI::cityIcon);
  schema.Required("nextUnlockIcon", &TrackUpgradeUI::nextUnlockIcon);
  schema.Required("unlockMainTitle", &TrackUpgradeUI::unlockMainTitle);
  schema.Required("trackLevelLabel", &TrackUpgradeUI::trackLevelLabel);
  schema.Required("nextUnlockNameLabel", &TrackUpgradeUI::nextUnlockNameLabel);
  schema.Required("nextUnlockAtLabel", &TrackUpgradeUI::nextUnlockAtLabel);
  schema.Required("checkmark", &TrackUpgradeUI::checkmark);
  schema.Field("starContainer", &TrackUpgradeUI::starContainer);
  schema.Field("scrollRect", &TrackUpgradeUI::scrollRect);
  schema.Field("leaguePointUpgradesParent", &TrackUpgradeUI::leaguePointUpgradesParent);
  schema.Action("UpdateUI", &TrackUpgradeUI::UpdateUI);
  schema.Action("Upgrade", &TrackUpgradeUI::Upgrade);
  schema.Action("ScrollToLeaguePointUpgrades", &TrackUpgradeUI::ScrollToLeaguePointUpgrades);
}

void TrackUpgradeUI::OnEnable() {
  ListenWhileEnabled(GarageController::OnTrackUpgraded, &TrackUpgradeUI::UpdateUI);
}

void TrackUpgradeUI::OnStart() {
  // The city has to be in place before the first redraw, which searches its cars. Without a city
  // the redraw still works, but finds no next car.
  _currentCity = LevelSettings::GetCurrentCity();
  UpdateUI();
}

void TrackUpgradeUI::UpdateUI() {
  namespace general = ScriptLocalization::General;
  using engine::unicode::ToUpper;
  const int trackLevel =
      SaveStore().GetDataInt(DataType::TrackLevel, GameController::instance->currentLevel);
  trackLevelLabel->SetText(fmt::format("{} {}", ToUpper(general::Level()), trackLevel));

  Ref<BotCarData> next;
  if (_currentCity) {
    // Takes the first car in list order whose unlock level is strictly above the track's, so the
    // cars must be listed by rising unlock level for it to be the nearest. With cars at 5, 10 and
    // 20 and a track at 10, the test 10 > 10 fails and the car at 20 is next.
    const auto found = std::ranges::find_if(_currentCity->botCars, [trackLevel](const auto& car) {
      return car->unlockLevel > trackLevel;
    });
    if (found != _currentCity->botCars.end()) next = *found;
    cityIcon->sprite = _currentCity->icon;
  }
  // The checkmark stands in for the heading and the unlock level once no car is left. The name
  // label stays visible in both cases and then carries the closing text.
  checkmark->SetActive(!next);
  unlockMainTitle->Object().SetActive(bool(next));
  nextUnlockAtLabel->Object().SetActive(bool(next));
  if (next) {
    nextUnlockIcon->sprite = next->icon;
    nextUnlockNameLabel->SetText(next->title);
    nextUnlockAtLabel->SetText(fmt::format("{} {} {}", ToUpper(general::UnlocksAt()),
                                           ToUpper(general::Level()), next->unlockLevel));
  } else {
    nextUnlockNameLabel->SetText(ToUpper(general::TrackFullyUpgraded()));
  }
  if (starContainer) starContainer->SetStarRating(trackLevel);
}

void TrackUpgradeUI::Upgrade(int type) {
  const auto upgrade = static_cast<DepartmentUpgradeType>(type);
  // The rows stop at their last level; so does a bound call that comes another way.
  const int level =
      SaveStore().GetDataInt(EnumName(upgrade), GameController::instance->currentLevel);
  // The limit is exclusive: at the maximum level no purchase is made, yet the redraw below still
  // runs.
  if (level < DepartmentUpgradeItemUI::kTrackMaxLevel) GarageController::UpgradeTrack(upgrade);
  UpdateUI();
}

void TrackUpgradeUI::ScrollToLeaguePointUpgrades() {
  if (scrollRect && leaguePointUpgradesParent)
    EnsureVisibility(*scrollRect, *leaguePointUpgradesParent, 0);
}

}  // namespace game
