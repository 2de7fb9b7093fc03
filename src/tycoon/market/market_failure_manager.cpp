/*
 * Turns repeated reports of lost business into occasional tips for the player. Each report raises
 * the count for its type, and a tip appears once the count has reached that type's `reportAmount`
 * and its cooldown is over. Counts and tip times share one map, which is emptied whenever a level
 * loads.
 */
#include "tycoon/market/market_failure_manager.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/core/wall_clock.h"
#include "framework/flow/game_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void MarketFailureNotificationParameters::Describe(
    Schema<MarketFailureNotificationParameters>& schema) {
  using Parameters = MarketFailureNotificationParameters;
  schema.Required("marketFailureType", &Parameters::marketFailureType);
  schema.Field("reportAmount", &Parameters::reportAmount);
  schema.Field("cooldown", &Parameters::cooldown);
  schema.Required("notificationTextLocalized", &Parameters::notificationTextLocalized);
  schema.Field("notificationIcon", &Parameters::notificationIcon);
}

void MarketFailureManager::Describe(Schema<MarketFailureManager>& schema) {
  schema.Field("notificationParameters", &MarketFailureManager::notificationParameters);
}

void MarketFailureManager::OnCreate() {
  // A second manager destroys its own object, so `instance` stays with the first.
  if (instance) {
    Object().Destroy();
  } else {
    instance = this;
  }
}

void MarketFailureManager::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &MarketFailureManager::Reset);
}

void MarketFailureManager::ReportMarketFailure(MarketFailureType type) {
  // The first report of a type creates its entry with a count of 0.
  MarketFailure& failure = activeMarketFailures[type];
  ++failure.reports;

  // If two entries have the same type, the first one is used.
  const auto tip = std::ranges::find(notificationParameters, type,
                                     &MarketFailureNotificationParameters::marketFailureType);
  if (tip == notificationParameters.end()) {
    log::Error("MarketFailureNotificationParameters not found for type: {}", EnumName(type));
    return;
  }
  const DateTime now = engine::WallClock::Get().Now();
  if (failure.reports < tip->reportAmount) return;
  // A tip doesn't reset the count. With a `reportAmount` of 3 and a cooldown of 60, the third
  // report shows a tip, a fourth ten seconds later is only counted, and the next one after more
  // than 60 seconds shows a tip again.
  if (now <= failure.notificationTimeStamp + TimeSpan::FromSeconds(tip->cooldown)) return;

  UIController::instance->QuickNotify(ScriptLocalization::MarketFailure::BusinessTip(),
                                      tip->notificationTextLocalized.Text(), tip->notificationIcon);
  failure.notificationTimeStamp = now;
}

}  // namespace game
