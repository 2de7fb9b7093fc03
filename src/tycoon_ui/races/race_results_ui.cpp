/*
 * Fills the results screen after a race: place and time, winnings, the driver's XP and the
 * progress towards the boss. `UpdateUI` runs these parts in turn. They read the race from
 * `RaceController` and the winnings from this component's reward sums and `rewards` list, which
 * must be set beforehand. League points and driver XP are taken without this race's gains, which
 * are added for display, so the screen has to be drawn before they are credited. `CollectWithGems`
 * is a path of its own that charges gems and has `RaceController` pay out a multiple.
 */
#include "tycoon_ui/races/race_results_ui.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/content/terms.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "framework/util/text_tags.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

constexpr double kGemPrice = 30;
// What `kGemPrice` buys: the race's results are collected three times over.
constexpr float kGemMultiplier = 3;
// The opacity of a pickup icon that was not earned; an earned one is drawn at 1.
constexpr float kDimmed = 0.2f;
// The bar stands at its old level for this long and then moves for `kBossBarFillSeconds`, so it
// comes to rest 1.2 seconds after the screen is drawn.
constexpr float kBossBarFillDelay = 0.4f;
constexpr float kBossBarFillSeconds = 0.8f;

std::string Amount(std::string_view sprite, double value) {
  return fmt::format("{} {}", sprite, UIController::GetNumberAsString(value, 1));
}

}  // namespace

void RacingRewardItemUI::Describe(Schema<RacingRewardItemUI>& schema) {
  schema.Required("icon", &RacingRewardItemUI::icon);
  schema.Field("iconCash", &RacingRewardItemUI::iconCash);
  schema.Field("iconLeaguePoints", &RacingRewardItemUI::iconLeaguePoints);
  schema.Field("iconCustomers", &RacingRewardItemUI::iconCustomers);
}

void RacingRewardItemUI::OnEnable() {
  icon->color = Color(1, 1, 1, kDimmed);
  UpdateUI();
}

// Customers are told by the reward's type, so that is tested before the currency. Without a
// reward, or with a currency that has no icon here, the sprite stays as it is; the opacity still
// follows `active`.
void RacingRewardItemUI::UpdateUI() {
  if (reward) {
    if (reward->type == RacingReward::Type::Customers) {
      icon->sprite = iconCustomers;
    } else if (reward->currency == CurrencyType::PrestigePoints) {
      icon->sprite = iconLeaguePoints;
    } else if (reward->currency == CurrencyType::Cash) {
      icon->sprite = iconCash;
    }
  }
  icon->color = Color(1, 1, 1, active ? 1 : kDimmed);
}

void RaceResultsUI::Describe(Schema<RaceResultsUI>& schema) {
  schema.Required("raceTitleText", &RaceResultsUI::raceTitleText);
  schema.Required("racePosText", &RaceResultsUI::racePosText);
  schema.Required("raceTimeText", &RaceResultsUI::raceTimeText);
  schema.Required("cashRewardsText", &RaceResultsUI::cashRewardsText);
  schema.Required("leagueRewardsText", &RaceResultsUI::leagueRewardsText);
  schema.Required("racingPointRewardsText", &RaceResultsUI::racingPointRewardsText);
  schema.Required("customerRewardsText", &RaceResultsUI::customerRewardsText);
  schema.Field("trackImage", &RaceResultsUI::trackImage);
  schema.Field("cashRewardsContainer", &RaceResultsUI::cashRewardsContainer);
  schema.Required("leagueRewardsContainer", &RaceResultsUI::leagueRewardsContainer);
  schema.Required("driverXPText", &RaceResultsUI::driverXPText);
  schema.Required("driverXPProgressText", &RaceResultsUI::driverXPProgressText);
  schema.Required("driverIcon", &RaceResultsUI::driverIcon);
  schema.Field("bossRaceProgress", &RaceResultsUI::bossRaceProgress);
  schema.Field("bossText", &RaceResultsUI::bossText);
  schema.Field("bossRaceOutcome", &RaceResultsUI::bossRaceOutcome);
  schema.Field("bossRaceProgressText", &RaceResultsUI::bossRaceProgressText);
  schema.Field("bossIcon", &RaceResultsUI::bossIcon);
  schema.Required("driverXPProgress", &RaceResultsUI::driverXPProgress);
  schema.Required("racingManagerIcon", &RaceResultsUI::racingManagerIcon);
  schema.Action("CollectWithGems", &RaceResultsUI::CollectWithGems);
}

// The order matters at the end: `ShowRewards` counts the pickups in `rewards`, and the list is
// then emptied so that they do not light icons for the next race. A second call without new
// pickups therefore draws the icons dimmed, while the sums keep their values.
void RaceResultsUI::UpdateUI() {
  ShowPlace();
  ShowRewards();
  ShowDriver();
  racingManagerIcon->SetActive(GarageController::RaceManagerActive());
  ShowBossProgress();
  ShowBossRaceOutcome();
  rewards.clear();
}

void RaceResultsUI::ShowBossRaceOutcome() {
  if (!bossRaceOutcome) return;
  const RaceController& races = *RaceController::instance;
  // Needs a named rival and a race driven to its end. Leaving early hides the line, since neither
  // "beaten" nor "not beaten" would have been decided.
  const bool bossRace = !races.bossRaceRival.empty() && !races.leftBeforeFinish;
  bossRaceOutcome->Object().SetActive(bossRace);
  if (!bossRace) return;
  // It follows the boss's name on the screen.
  bossRaceOutcome->SetText(
      engine::Translate(races.lastRacePosition == 1 ? "Races/BossBeaten" : "Races/BossNotBeaten"));
}

void RaceResultsUI::ShowPlace() {
  const RaceController& races = *RaceController::instance;
  // May be null; the title is then empty and the track picture stays the template's.
  const Ref<RaceData> race = races.currentRace;
  raceTitleText->SetText(race ? race->title : std::string());
  // A race left before the finish has no place and no time.
  racePosText->SetText(races.lastRacePosition > 0 ? ToText(races.lastRacePosition) : "-");
  // A negative time means that there is none, while 0 still counts as a time.
  raceTimeText->SetText(races.lastRaceTime >= 0
                            ? fmt::format("{}{}s", QTV::TextSprites::LIGHTNING,
                                          UIController::GetNumberAsString(races.lastRaceTime, 4))
                            : std::string("-"));
  // Each link from the race to its city's banner can be missing, and the template's picture then
  // stays.
  if (trackImage && race && race->city && race->city->banner)
    trackImage->sprite = race->city->banner;
}

// The bar starts where it stood before this race and then fills with the race's points, so that it
// ends on the figure that its text gives.
void RaceResultsUI::ShowBossProgress() {
  const LeagueController& leagues = *LeagueController::Instance;
  const LeagueData& league = *leagues.GetCurrentLeague().data;
  if (bossRaceProgressText) {
    // The league's progress lacks this race's points, so they are added here. With 40 points
    // before, 15 won and 100 needed, the text gives 55 out of 100.
    bossRaceProgressText->SetText(fmt::format(
        "{}{}{}/{}", engine::unicode::ToUpper(ScriptLocalization::General::BOSS()),
        QTV::TextSprites::RACING_POINTS,
        UIController::GetNumberAsString(leagues.currentRacingPointProgress + racingPointsReward, 1),
        UIController::GetNumberAsString(league.RacingPointsPerMilestone(), 1)));
  }
  // Without a boss the name and the portrait are left as they were.
  if (const Ref<CharacterData>& boss = leagues.GetCurrentBoss().data) {
    if (bossText) bossText->SetText(boss->title);
    if (bossIcon) bossIcon->sprite = boss->icon;
  }
  if (bossRaceProgress) {
    const float before = leagues.GetBossRaceProgress();
    // Set and drawn at the old level before the tween is started, so the bar shows that level
    // during the delay.
    bossRaceProgress->Setup(0, 1, before);
    bossRaceProgress->UpdateUI();
    const double need = league.RacingPointsPerMilestone();
    // The same sum as in the text, as a share: 40 and 15 of 100 end at 0.55. A milestone that
    // needs no points counts as full, which also avoids dividing by zero. The share is not capped
    // here, so 90 and 30 of 100 give 1.2.
    const float after =
        need > 0
            ? static_cast<float>((leagues.currentRacingPointProgress + racingPointsReward) / need)
            : 1.0f;
    tween::Value(bossRaceProgress, before, after, kBossBarFillSeconds,
                 [](ProgressBarUI& bar, float value) { bar.SetValue(value); })
        .Delay(kBossBarFillDelay);
  }
}

void RaceResultsUI::ShowRewards() {
  // Each league-point pickup lights one icon, in the order that they were picked up.
  size_t picked = std::ranges::count_if(rewards, [](const RacingReward& reward) {
    // The type is tested as well as the currency, so that a customer reward does not count as a
    // league-point pickup whatever its currency field holds.
    return reward.type == RacingReward::Type::Currency &&
           reward.currency == CurrencyType::PrestigePoints;
  });
  // With 2 pickups and 5 icons, the first two are lit and the other three dimmed; pickups beyond
  // the number of icons light nothing more. Children without the component are skipped and use up
  // no pickup.
  for (const Ref<SceneObject>& child : leagueRewardsContainer->Children()) {
    const Ref<RacingRewardItemUI> item = child->GetComponent<RacingRewardItemUI>();
    if (!item) continue;
    item->reward = RacingReward{.currency = CurrencyType::PrestigePoints};
    item->active = picked > 0;
    if (picked > 0) --picked;
    // Setting the fields does not redraw the icon, so it is asked to do so.
    item->UpdateUI();
  }
  namespace sprites = QTV::TextSprites;
  // The figures are the component's own sums and are not added up from `rewards`, which serves the
  // icons alone.
  cashRewardsText->SetText(Amount(sprites::CASH, cashReward));
  leagueRewardsText->SetText(Amount(sprites::PRESTIGE_POINTS, leaguePointsReward));
  racingPointRewardsText->SetText(Amount(sprites::RACING_POINTS, racingPointsReward));
  customerRewardsText->SetText(Amount(sprites::CUSTOMER, customerReward));
}

void RaceResultsUI::ShowDriver() {
  const RaceController& races = *RaceController::instance;
  // Level and XP are read from this object, made from the car's driver. The name and portrait come
  // from the controller's `currentDriver` where there is one, and from this one otherwise.
  currentDriver = std::make_shared<Driver>(races.currentCar->driver);
  const Ref<DriverData> driverData =
      races.currentDriver ? races.currentDriver->data : currentDriver->data;
  const Ref<CharacterData> character = driverData->character;
  driverIcon->sprite = character->icon;

  const int xp = races.GetDriverXPForLastRace();
  // Asks whether the XP of this race, on top of what the driver has, completes the level. The XP
  // has not been credited yet at this point.
  if (currentDriver->IsLevelupReached(xp)) {
    // The zero line height keeps the break from moving down, so the name on the left and the
    // level-up call on the right share one line.
    driverXPText->SetText(fmt::format(
        "<align=left>{}<line-height=0><br><align=right>{}!<line-height=0>",
        character->DialogueTitle(), engine::unicode::ToUpper(ScriptLocalization::Level_Up())));
    driverXPProgress->Setup(0, 1, 1);
  } else {
    driverXPText->SetText(character->DialogueTitle());
    // The last level has nothing to fill towards, so its bar is simply full.
    driverXPProgress->Setup(0, 1, currentDriver->IsMaxLevel() ? 1 : currentDriver->GetXPProgress());
  }
  driverXPProgress->UpdateUI();
  // The new total against what the level asks: over it, the bar is full and the level goes up. At
  // the last level nothing more is asked.
  const int total = currentDriver->GetCurrentXP() + xp;
  // With 80 XP, 30 won and 100 asked, this reads "110 / 100 XP". At the last level the same total
  // is followed by the word for the maximum instead of a target.
  driverXPProgressText->SetText(
      currentDriver->IsMaxLevel()
          ? fmt::format("{} XP {}", total,
                        engine::unicode::ToUpper(ScriptLocalization::General::MAX()))
          : fmt::format("{} / {} XP", total, currentDriver->GetNextLevelXP()));
}

void RaceResultsUI::CollectWithGems() {
  RaceController& races = *RaceController::instance;
  // Stands before the gem check and the payment, so a press while a video is pending, or with
  // nothing left to collect, costs nothing.
  if (races.IsVideoPending() || !races.HasRewardsToCollect()) return;
  UIController& ui = *UIController::instance;
  // 30 gems are enough and 29 are not. With too few, the store opens and the rewards stay
  // uncollected, so the player can come back and press again.
  if (PlayerController::instance->GetCurrency(CurrencyType::Gems) < kGemPrice) {
    ui.Notify(ScriptLocalization::Phrases_Manager::NoGemsGreatDeals());
    ui.Popup(PopupType::IAPStore);
    return;
  }
  // The gems are taken before the payout, and the payout goes through the controller, which holds
  // the rewards; this screen's own sums are not changed.
  PlayerController::instance->UseCurrency(CurrencyType::Gems, kGemPrice, {}, "CollectRaceResults");
  races.CollectRaceResultsMultiplied(kGemMultiplier);
  AnalyticsController::instance->LogCustomEvent("GemSink", "RaceResults");
}

}  // namespace game
