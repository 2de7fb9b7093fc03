/*
 * Holds the rules for refilling a race's pickups: the price, the age of a saved stamp, the reset
 * and the paid offer. `OfferRefresh` does not reset anything itself; it takes the gems and then
 * calls the `refresh` it was given, which has to do the reset, for example through `ResetRace`.
 */
#include "tycoon_ui/races/race_refresh.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/wall_clock.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "framework/util/text_tags.h"
#include "platform/services/remote_settings.h"
#include "racing/entry/race_keys.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game::race_refresh {

int Price(int builtIn) {
  // `builtIn` is the price when the remote settings have none.
  return platform::RemoteSettings::Get().GetInt("RacingRewardsRefreshCost", builtIn);
}

double SecondsSince(const std::string& ticks) {
  std::int64_t stamp = 0;
  const auto [end, error] = std::from_chars(ticks.data(), ticks.data() + ticks.size(), stamp);
  // `from_chars` stops at the first character that does not fit, so the end is checked too;
  // otherwise "12x" would pass as 12.
  if (error != std::errc() || end != ticks.data() + ticks.size()) {
    throw std::invalid_argument("not a tick count: " + ticks);
  }
  // Subtracts whole ticks before dividing, which keeps the precision that large counts would lose
  // as doubles. A stamp ahead of the clock gives a negative result.
  return static_cast<double>(engine::WallClock::Get().Now().Ticks() - stamp) /
         engine::TimeSpan::kTicksPerSecond;
}

void ResetRace(const std::string& raceId) {
  // The stamp and the counters go together: with the stamp alone at "0", the row would look full
  // while the old count still lowered its cash.
  for (const std::string_view prefix :
       {race_keys::kCollectedTime, race_keys::kCollectedCash, race_keys::kCollectedLeaguePoints}) {
    SaveStore().SetData(race_keys::ForRace(prefix, raceId), "0", race_keys::kScope);
  }
}

void OfferRefresh(int price, std::string okText, std::string cancelText,
                  std::function<void()> refresh) {
  UIController& ui = *UIController::instance;
  // Having exactly the price is enough: 20 gems pay for a price of 20.
  if (PlayerController::instance->GetCurrency(CurrencyType::Gems) < price) {
    ui.Notify(ScriptLocalization::Phrases_Manager::NoGemsBuyThem());
    return;
  }
  // The empty `cancelEvent` matters: `UIPopup::Confirm` hides the second button when there is no
  // action at all.
  ui.Popup(
      PopupType::YesNo,
      {.question =
           fmt::format("{}<br><br>{}{}", ScriptLocalization::General::Refresh_rewards_instantly_(),
                       QTV::TextSprites::GEMS, price),
       .icon = Sprite::Named("emoji:🔄"),
       .yesEvent =
           [price, refresh = std::move(refresh)] {
             // Payment comes first, then the refill, and the player is told once both are done.
             PlayerController::instance->UseCurrency(CurrencyType::Gems, price, {},
                                                     "RacingRewardsRefresh");
             refresh();
             UIController::instance->Notify(ScriptLocalization::General::RewardsRefreshed());
             AnalyticsController::instance->LogCustomEvent("RacingRewardsRefreshed", {}, {}, true);
           },
       // Cancelling spends nothing and changes nothing.
       .cancelEvent = [] {},
       .okButtonText = std::move(okText),
       .cancelButtonText = std::move(cancelText),
       .subtitle = Translate("Races/Refill"),
       .disableBackButton = true});
}

}  // namespace game::race_refresh
