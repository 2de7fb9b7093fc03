/*
 * Shows how much of the countable idle time was used, and sells a multiplied collection for gems.
 * `UpdateUI` only fills the widgets from the two times it is given; the earnings themselves stay
 * with `GarageController`, which pays them out.
 */
#include "tycoon_ui/idle/idle_money_popup.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

constexpr double kGemPrice = 30;
constexpr int kGemMultiplier = 4;

}  // namespace

void IdleMoneyPopup::Describe(Schema<IdleMoneyPopup>& schema) {
  schema.Required("offlineExtensionText", &IdleMoneyPopup::offlineExtensionText);
  schema.Required("offlineExtensionHint", &IdleMoneyPopup::offlineExtensionHint);
  schema.Required("progressBar", &IdleMoneyPopup::progressBar);
  schema.Action("CollectWithGems", &IdleMoneyPopup::CollectWithGems);
}

void IdleMoneyPopup::UpdateUI(double current, double max) {
  namespace general = ScriptLocalization::General;
  progressBar->Setup(0, max, current);
  progressBar->valueTextOverride = UIController::GetSecondsAsHMS(current);
  progressBar->UpdateUI();
  // The limit arrives in seconds and is shown in hours: 43200 / 60 / 60 gives 12.
  offlineExtensionText->SetText(fmt::format("{} {}{}", engine::unicode::ToUpper(general::MAX()),
                                            ToText(max / 60 / 60), general::h()));
  // A lent super manager does not lengthen the time that counts.
  if (GarageController::SuperManagerPurchased()) {
    offlineExtensionHint->SetText(general::SUPER_MANAGER_ACTIVE__12h_idle_time_enabled());
  }
}

void IdleMoneyPopup::CollectWithGems() {
  UIController& ui = *UIController::instance;
  // The gems are taken before anything is collected. If that fails, the player is sent to the
  // store and the idle earnings are left uncollected.
  if (!PlayerController::instance->UseCurrency(CurrencyType::Gems, kGemPrice, {},
                                               "CollectIdleCash")) {
    ui.Notify(ScriptLocalization::Phrases_Manager::NoGemsGreatDeals());
    ui.Popup(PopupType::IAPStore);
    return;
  }
  ui.HidePopups();
  GarageController::instance->CollectIdleCoinsMultiplied(kGemMultiplier);
  // Reached only after a paid collection, so refused attempts are not logged here.
  AnalyticsController::instance->LogCustomEvent("GemSink", "IdleCashMultiplier");
}

}  // namespace game
