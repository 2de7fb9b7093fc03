/*
 * Shows and sells one card of the booster store. `OnStart` draws a pack for a CarMod card and
 * paints the card; a tap then goes through `ConfirmPurchase` to `Purchase`, which checks the
 * balance, lets `Grant` hand over the goods and charges only if that succeeds. The cash multiplier
 * is remembered as a saved flag, the day's pack as a date on the player. `UpdateUI` reads both
 * afresh, so it has to run after a purchase for the card to show it.
 */
#include "tycoon/boosts/consumable_boost.h"

#include "engine/content/schema.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "platform/services/remote_settings.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kLeaguePoints = 2000;
constexpr double kRacingPoints = 5000;

// Spans in seconds: 14400 is 4 hours, 43200 is 12 and 86400 is 24. `IsTimeSkip` relies on the 0
// for other types, so a new skip must be added here to be treated as one.
double SkipSeconds(ConsumableType type) {
  switch (type) {
    case ConsumableType::TimeSkip1:
      return 14400;
    case ConsumableType::TimeSkip2:
      return 43200;
    case ConsumableType::TimeSkip3:
      return 86400;
    default:
      return 0;
  }
}

bool IsTimeSkip(ConsumableType type) { return SkipSeconds(type) > 0; }

bool CashIsMultiplied() {
  return SaveStore().GetDataBool(DataType::CashMultiplier, GameState::GlobalData);
}

std::string WowYouGot(int sprite, double amount) {
  return fmt::format("{} <sprite={}>{}!", ScriptLocalization::Notification::WowYouGot(), sprite,
                     UIController::GetNumberAsString(amount, 1));
}

}  // namespace

void ConsumableData::Describe(Schema<ConsumableData>& schema) {
  schema.Required("consumableType", &ConsumableData::type);
  schema.Required("id", &ConsumableData::id);
  schema.Field("icon", &ConsumableData::icon);
  schema.Required("title", &ConsumableData::title);
  schema.Required("cost", &ConsumableData::cost);
  schema.Field("currency", &ConsumableData::currency);
}

void ConsumableBoost::Describe(Schema<ConsumableBoost>& schema) {
  schema.Required("data", &ConsumableBoost::data);
  schema.Required("costText", &ConsumableBoost::costText);
  schema.Required("title", &ConsumableBoost::title);
  schema.Field("amountText", &ConsumableBoost::amountText);
  schema.Field("icon", &ConsumableBoost::icon);
  schema.Required("button", &ConsumableBoost::button);
  schema.Action("ConfirmPurchase", &ConsumableBoost::ConfirmPurchase);
}

void ConsumableBoost::OnEnable() {
  ListenWhileEnabled(button->onClick, &ConsumableBoost::ConfirmPurchase);
}

void ConsumableBoost::OnStart() {
  Initialize();
  UpdateUI();
}

void ConsumableBoost::Initialize() {
  if (data->type != Type::CarMod) return;
  // The pack stays with the card, so that the title, the price from `Cost` and the goods from
  // `Grant` all speak of the same draw.
  pack = DailyCustomizationPack::Draw();
}

double ConsumableBoost::GetTimeSkipReward(Type type) {
  if (!IsTimeSkip(type)) return 0;
  const float multiplier = platform::RemoteSettings::Get().GetFloat("TimeSkipMultiplier", 1);
  // The remote multiplier scales the idle earnings: if 4 hours earn 1000 and the setting is 1.5,
  // TimeSkip1 pays 1500.
  return EconomyController::instance->GetOfflineProfits(SkipSeconds(type)) * multiplier;
}

void ConsumableBoost::UpdateUI() {
  if (icon && data->icon) icon->sprite = data->icon;
  if (IsTimeSkip(data->type)) {
    title->SetText("<sprite=2>" +
                   UIController::GetNumberAsString(GetTimeSkipReward(data->type), 1) +
                   "<br><size=70%>" + Translate(data->title));
  } else if (data->type == Type::CashMultiplier) {
    const bool bought = CashIsMultiplied();
    title->SetText(bought ? data->title + "<br>" + ScriptLocalization::General::Purchased()
                          : ScriptLocalization::PopUp_IAPStore::Permanent_Cash());
    button->Object().SetActive(!bought);
  } else if (data->type == Type::CarMod) {
    if (pack && icon && pack->asset->icon) icon->sprite = pack->asset->icon;
    // Without a pack the card falls back to the asset's title; with one already bought it says so.
    // Both cases clear the amount and hide the button.
    if (!pack || IsDailyCarModPurchased()) {
      title->SetText(pack ? ScriptLocalization::General::Purchased() : data->title);
      if (amountText) amountText->SetText("");
      button->Object().SetActive(false);
    } else {
      // In the card's own ink: the rarity's colours are made for dark panels, and white is one.
      title->SetText(fmt::format("{} ({})<br>{}", pack->asset->displayName, pack->CarTitle(),
                                 pack->asset->StatBoostText(1)));
      if (amountText) amountText->SetText("+" + std::to_string(pack->amount));
      button->Object().SetActive(true);
    }
  }
  costText->SetText("<sprite=3> " + FormatNumber(Cost(), "N0"));
}

void ConsumableBoost::ConfirmPurchase() {
  UIController::instance->Popup(
      PopupType::YesNo,
      {.question = ScriptLocalization::PopUp_IAPStore::PurchaseQuestion(),
       .icon = data->icon,
       .yesEvent = WhileAlive([this] { Purchase(); }),
       .cancelEvent = [] {},
       .okButtonText = "<sprite=3>" + FormatNumber(Cost(), "N0"),
       .cancelButtonText = ScriptLocalization::General::Cancel(),
       .subtitle = IsTimeSkip(data->type) ? Translate(data->title) : data->title});
}

void ConsumableBoost::Purchase() {
  PlayerController& player = *PlayerController::instance;
  // Checked on confirmation, since the balance may have changed while the popup was open. A
  // balance equal to the cost is enough.
  if (player.GetCurrency(data->currency) < Cost()) {
    UIController::instance->Notify(ScriptLocalization::Notification::NotEnoughGems());
  } else if (Grant()) {
    // Charging follows granting, so a refusal, such as a time skip that would earn nothing, costs
    // nothing and is not logged as a sale.
    player.UseCurrency(data->currency, Cost(), {}, EnumName(data->type));
    AnalyticsController::instance->LogCustomEvent("ConsumablePurchased", EnumName(data->type), {},
                                                  /*sendToAppsflyer=*/true);
  }
  UpdateUI();
}

bool ConsumableBoost::Grant() {
  PlayerController& player = *PlayerController::instance;
  switch (data->type) {
    case Type::TimeSkip1:
    case Type::TimeSkip2:
    case Type::TimeSkip3: {
      // Worked out anew at the sale, so the cash paid can differ from the figure painted on the
      // card earlier.
      const double amount = GetTimeSkipReward(data->type);
      if (amount == 0) {
        UIController::instance->Notify(ScriptLocalization::Notification::NoDepartmentsOpen());
        return false;
      }
      player.AddCurrency(CurrencyType::Cash, amount);
      UIController::instance->Notify(WowYouGot(2, amount));
      return true;
    }
    case Type::CashMultiplier:
      SaveStore().SetData(DataType::CashMultiplier, "true", GameState::GlobalData);
      UIController::instance->Notify(ScriptLocalization::Notification::IncomeMultiplied());
      return true;
    case Type::InstantLeaguePoints:
      player.AddCurrency(CurrencyType::PrestigePoints, kLeaguePoints);
      UIController::instance->Notify(WowYouGot(0, kLeaguePoints));
      return true;
    case Type::InstantRacingPoints:
      player.AddCurrency(CurrencyType::RacingPoints, kRacingPoints);
      UIController::instance->Notify(WowYouGot(1, kRacingPoints));
      return true;
    case Type::CarMod: {
      // The button hides once the pack is bought, but a confirmation left open must not pay twice.
      if (!pack || IsDailyCarModPurchased()) return false;
      pack->Buy();
      UIController::instance->ScreenNotify(
          ScriptLocalization::Notification::PurchaseSuccess(),
          fmt::format("{} {} x{} ({})", ScriptLocalization::Notification::Received(),
                      pack->asset->displayName, pack->amount, pack->CarTitle()),
          pack->asset->icon);
      SetDailyCarModPurchased();
      return true;
    }
  }
  // Reached only by a value outside the listed types, which is then neither granted nor charged.
  return false;
}

bool ConsumableBoost::IsDailyCarModPurchased() {
  log::Info("Daily car mod purchased");
  const DateTime stored = PlayerController::instance->GetPlayer().GetDailyCarModPurchased();
  const DateTime dayAgo = engine::WallClock::Get().Now() - TimeSpan::FromHours(24);
  log::Info("{} {}", stored.Ticks(), dayAgo.Ticks());
  // The stored value is the midnight that began the day of purchase, so the pack counts as bought
  // until the next midnight, not for 24 hours. Bought on Monday at 15:00, it stores Monday 00:00.
  // On Monday at 23:59 a day ago is Sunday 23:59, which is earlier, so the answer is true; on
  // Tuesday at 00:00 the two are equal and it is false.
  return dayAgo < stored;
}

void ConsumableBoost::SetDailyCarModPurchased() {
  // Dropping the time of day ties the limit to the calendar day; with it kept, a purchase at 15:00
  // would block the card until 15:00 the next day.
  PlayerController::instance->GetPlayer().SetDailyCarModPurchased(
      engine::WallClock::Get().Now().Date());
}

}  // namespace game
