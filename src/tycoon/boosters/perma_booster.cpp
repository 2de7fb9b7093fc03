/*
 * Loads, prices and sells the levels of a permanent booster. `LoadByType` ties the view to a
 * design and reads the saved level; `LevelUp` then checks the limit, takes the payment, and saves.
 * `data` has to be set before a key is built or a price asked for, as both read the design.
 */
#include "tycoon/boosters/perma_booster.h"

#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/boosters/perma_booster_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr std::string_view kLevel = "level";

std::string ShortageNotice(CurrencyType currency) {
  namespace notices = ScriptLocalization::Notification;
  if (currency == CurrencyType::PrestigePoints) return notices::NotEnoughLeaguePoints();
  return fmt::format("{} {}", notices::NotEnough(), EnumName(currency));
}

}  // namespace

void PermaBooster::LoadByType(Type type) {
  const Ref<PermaBoosterData> design = PermaBoosterData::OfType(type);
  if (!design) return;
  // Comes before the level is read, because `GetDataId` takes the type from `data`.
  data = design;
  currentLevel = SaveStore().GetDataInt(GetDataId(kLevel), GameState::GlobalData);
}

void PermaBooster::Initialize() {
  if (data) LoadByType(data->type);
}

std::string PermaBooster::GetDataId(std::string_view dataType) const {
  return fmt::format("PermaBooster-{}-{}", dataType, EnumName(data->type));
}

void PermaBooster::SetLevel(int level) const {
  SaveStore().SetDataInt(GetDataId(kLevel), level, GameState::GlobalData);
  OnLevelChanged.Raise();
}

void PermaBooster::LevelUp(int overrideCost) {
  if (currentLevel >= data->maxLevel) return;
  // The limit was checked first, so a booster at its top level takes no payment.
  if (overrideCost == 0 && !PayForLevel()) {
    UIController::instance->Notify(ShortageNotice(data->costCurrencyType));
    return;
  }
  // The view's own level is raised here, since `SetLevel` only writes to the save.
  SetLevel(++currentLevel);
  // The payment was saved at once, and must not reach the next start without what it bought.
  SaveStore().SaveGame();
  AnalyticsController::instance->LogCustomEvent("PermaboosterUpgraded", EnumName(data->type), {},
                                                /*sendToAppsflyer=*/true);
}

bool PermaBooster::PayForLevel() const {
  return PlayerController::instance->UseCurrency(data->costCurrencyType, GetUpgradeCost(), {},
                                                 "PermaBooster");
}

double PermaBooster::GetUpgradeCost() const {
  // The price grows by one base cost a level: with a base of 150, level 1 costs 150 and level 4,
  // bought at level 3, costs 600.
  return data->baseCost + data->baseCost * currentLevel;
}

double PermaBooster::GetEffect(int level) const {
  if (!data) return 0;
  // With 5 percent a level, level 4 gives 5 * 4 / 100 = 0.2.
  return data->boostPerLevel * (level == 0 ? currentLevel : level) / 100;
}

}  // namespace game
