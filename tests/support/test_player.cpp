/*
 * Plays the game through by itself and throws PlaytestError when it stalls or its figures go
 * wrong. PlayCity repeats Step until the city is won, and Step goes from the most urgent matter to
 * the least: a race, a popup, a break, the next league, then mission, car, boss and shops. Some
 * actions tap the screen, others call the controllers directly. The last entry of `figures` is the
 * city in play, and both the checks and the boss race write to it. Limits are measured in played
 * time, which leaves absences out.
 */
#include "support/test_player.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/purchaseable.h"
#include "tycoon/economy/economy.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/gas_station/gas_pump.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon/props/buildable_mission_item.h"
#include "tycoon/repair_bay/bonus_car_spawnpoint.h"
#include "tycoon/track_cars/city_car.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon/track_cars/racing_finish.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/events/event_controller.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/leagues/league_data.h"
#include "tycoon_ui/leagues/league_prestige.h"
#include "tycoon_ui/leagues/league_up_view.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/rewards/reward_showcase.h"
#include "tycoon_ui/ui_controller.h"

namespace test {
namespace {

using engine::Ref;
using game::CarStatType;
using game::CurrencyType;
using game::MissionType;
using game::PopupType;

/// How long the player looks at the screen between two decisions.
constexpr double kGlance = 0.5;
/// A mission that shows no progress for this much play is one that cannot be done.
constexpr double kStuckSeconds = 3600;
/// Cash figures beyond this stop being readable, and soon stop being exact.
constexpr double kLargestFigure = 1e17;

game::PlayerController& Wallet() { return *game::PlayerController::instance; }
double Cash() { return Wallet().GetCurrency(CurrencyType::Cash); }

// The steps use the level settings, the UI and the current league without asking again, so no
// decision may be taken before this holds. It is false during races and while a level loads.
bool InCity() {
  const game::GameController& flow = *game::GameController::instance;
  const game::LeagueController* leagues = game::LeagueController::Instance.Get();
  return !flow.IsLoadingLevel() && !game::GameController::IsRacing() &&
         game::LevelSettings::instance && game::LevelSettings::instance->initialized &&
         game::UIController::instance && leagues && leagues->GetCurrentLeague().data;
}

std::vector<Ref<game::Department>> OpenShops() {
  std::vector<Ref<game::Department>> open;
  for (const Ref<game::Department>& shop : game::LevelSettings::instance->GetDepartments()) {
    if (shop && shop->initialized && shop->IsOpen()) open.push_back(shop);
  }
  return open;
}

/// What the player's finger does to a thing in the city.
void Touch(engine::SceneObject& object) { object.Send("Touched"); }

template <class T>
std::vector<Ref<T>> ActiveInCity() {
  return engine::FindComponents<T>();
}

// The order settles ties: UpgradeCar takes the first of the lowest stats, so with equal levels
// Acceleration comes first and Tuning last.
const std::vector<CarStatType> kCarStats = {CarStatType::Acceleration, CarStatType::Speed,
                                            CarStatType::Grip,         CarStatType::Steering,
                                            CarStatType::Suspension,   CarStatType::Tuning};

}  // namespace

void TestPlayer::StartNewGame() {
  game.WaitFor(Label("Terms of Use"));
  game.RunFor(0.5);
  game.Tap(Label("Continue"));
  game.WaitFor(Label("Your privacy"));
  game.RunFor(0.5);
  game.Tap(Label("I agree"));
  // Seeing the cover first shows that loading has begun; only then is the city waited for.
  game.WaitFor(Target("Loading/Cover"));
  Await(InCity, 60, "the first city did not open");
  // Set last, so the terms and the loading take nothing from the first session.
  sessionStart = PlayedSeconds();
}

// The clock's advance since its default start, less the absences. With the clock 5000 s on and
// 3600 s away, 1400 s are played. Whatever moves the clock for an absence must add the same amount
// to `awaySeconds`, or the absence counts as play.
double TestPlayer::PlayedSeconds() const {
  return (game.clock.UtcNow() - engine::VirtualClock::DefaultStart()).TotalSeconds() - awaySeconds;
}

void TestPlayer::Wait(double seconds) { game.RunFor(seconds); }

void TestPlayer::Await(bool (*condition)(), double seconds, std::string_view failure) {
  const double start = PlayedSeconds();
  // The condition is tested first, so one that already holds costs no frame. The frames below move
  // the clock, and so bring the limit nearer.
  while (!condition()) {
    if (PlayedSeconds() - start > seconds) {
      throw PlaytestError(fmt::format("{} within {:.0f} s, in {}", failure, seconds,
                                      game::GameController::instance->currentLevel));
    }
    game.RunFrames();
  }
}

// Counts the entries in `figures`, so cities played before count too: with 2 there and `cities` at
// 5, three more are played.
void TestPlayer::PlayLeagues(int cities, double playLimitSecondsPerCity) {
  while (static_cast<int>(figures.size()) < cities) PlayCity(playLimitSecondsPerCity, false);
}

void TestPlayer::PlayCity(double playLimitSeconds, bool toEvent) {
  Await(InCity, 120, "the city did not open");
  racesShown = false;
  // As if one upgrade had been made, so that the first boss race here does not have to wait as a
  // rematch does.
  carUpgradesSinceBossRace = 1;
  // The controllers are made again when the game starts again: the player looks them up each time.
  const auto leagues = []() -> game::LeagueController& {
    return *game::LeagueController::Instance;
  };
  const std::string scene = game::GameController::instance->currentLevel;
  CityFigures city{.scene = scene};
  city.managerLevelOnArrival = game::LevelSettings::instance->manager->level;
  city.managerCapacityOnArrival = game::LevelSettings::instance->manager->cargoMax;
  city.cashRequirement = leagues().GetCurrentLeague().data->leagueCashRequirements;
  figures.push_back(city);
  const double playStart = PlayedSeconds();
  const engine::DateTime dayStart = game.clock.UtcNow();
  lastMission.clear();
  lastMissionChange = playStart;

  // Won on leaving for the next city; the last and the seasonal one are won once their reward is
  // paid.
  const auto cityWon = [&] {
    // Between cities and during races nothing is decided yet, and the loop goes on.
    if (!InCity()) return false;
    // Another scene means that an ordinary city is won. For the seasonal one it does not count,
    // and play goes on until the reward is claimed or the limit is reached.
    if (game::GameController::instance->currentLevel != scene) return !toEvent;
    return leagues().LeagueRewardClaimed() && game::UIController::instance->OpenPopups().empty();
  };
  while (!cityWon()) {
    if (PlayedSeconds() - playStart > playLimitSeconds) {
      throw PlaytestError(
          fmt::format("{} is not won after {:.0f} minutes of play", scene, playLimitSeconds / 60));
    }
    Step();
    CityFigures& current = figures.back();
    current.playSeconds = PlayedSeconds() - playStart;
    // Days include the absences, play seconds do not: 2 hours of play and 22 hours away make 7200
    // s and 1 day.
    current.days = (game.clock.UtcNow() - dayStart).TotalSeconds() / 86400;
  }
}

// Needs a city already in `figures`, because the steps taken before the journey still write their
// checks to its last entry.
void TestPlayer::PlayEvent(double playLimitSeconds) {
  // The offer to travel comes with the earnings of an absence, once the game has read that the
  // event is open.
  game.Restart();
  Await(InCity, 120, "the game did not come back to the city");
  const Ref<game::LeagueData> event = game::EventController::instance->eventLeague;
  if (!event) throw PlaytestError("there is no seasonal city");
  // A break may start the game again, which loads its assets anew: the name outlasts it.
  const std::string eventCity = event->city->sceneName;
  TakeABreak();
  const double start = PlayedSeconds();
  while (game::GameController::instance->currentLevel != eventCity) {
    if (PlayedSeconds() - start > 120) throw PlaytestError("the seasonal city was not offered");
    // Ordinary play goes on here, and AnswerPopup says yes to the journey when the offer comes up.
    Step();
  }
  PlayCity(playLimitSeconds, true);
}

// Makes one round of decisions. The early returns matter: a popup, a break or a new league changes
// what the later actions would find, so the next step looks afresh.
void TestPlayer::Step() {
  if (game::GameController::IsRacing()) return Doing("racing", [&] { DriveRace(); });
  if (!InCity()) return Wait(kGlance);
  CheckFigures();
  if (Doing("answering", [&] { return AnswerPopup(); })) return Wait(kGlance);
  // Reached only in a city with no popup open, so a break never cuts off a race or an unanswered
  // question.
  if (PlayedSeconds() - sessionStart > sessionSeconds) {
    return Doing("taking a break", [&] { TakeABreak(); });
  }
  if (Doing("leaguing up", [&] { return TryLeagueUp(); })) return Wait(kGlance);
  bool acted = Doing("following the mission", [&] { return FollowMission(); });
  // The call stands to the left of `||`, so it is made even when an earlier action succeeded; the
  // other way round it would be skipped.
  acted = Doing("upgrading the car", [&] { return UpgradeCar(); }) || acted;
  acted = Doing("racing the boss", [&] { return TryBossRace(); }) || acted;
  // An action above may have set off a race or a change of level, and the shops must then be left
  // alone.
  if (game::GameController::IsRacing() || game::GameController::instance->IsLoadingLevel()) return;
  acted = Doing("buying", [&] { return BuyBest(); }) || acted;
  // A race for points is the last resort, tried when nothing else could be done.
  if (!acted && Doing("racing", [&] { return RaceForPoints(); })) return;
  // With nothing to do the player looks away for longer, which lets the takings grow.
  Wait(acted ? kGlance : 2);
}

template <class Action>
auto TestPlayer::Doing(std::string_view what, Action action) -> decltype(action()) {
  try {
    return action();
  } catch (const PlaytestError&) {
    throw;
  } catch (const std::exception& failure) {
    throw PlaytestError(fmt::format("{} while {}", failure.what(), what));
  }
}

// Deals with the topmost popup only and returns whether there was one, so the caller comes again
// for those beneath.
bool TestPlayer::AnswerPopup() {
  game::UIController& ui = *game::UIController::instance;
  const auto& open = ui.OpenPopups();
  if (open.empty()) return false;
  const Ref<game::UIPopup> top = open.back();
  // One that is already closing counts as answered and is not clicked a second time.
  if (!top || top->IsHiding()) return true;
  switch (top->type) {
    case PopupType::RacingEnd:
    case PopupType::IdleCoins:
      // Collect, never the video or the gems.
      top->button2->Click();
      break;
    case PopupType::LeagueUp:
      // Asks for one more stage on each call; if the popup stays open, a later step asks again.
      for (const Ref<game::LeagueUpView>& view : engine::FindComponents<game::LeagueUpView>()) {
        view->NextStage();
      }
      game.RunFor(1);
      break;
    case PopupType::RewardShowcase:
      for (const Ref<game::RewardShowcase>& showcase :
           engine::FindComponents<game::RewardShowcase>()) {
        showcase->Tapped();
      }
      game.RunFor(0.6);
      break;
    case PopupType::YesNo:
      // The terms, the travel to a seasonal city and the like are answered yes; what a video or
      // a purchase would pay for is declined.
      if (!top->adType && top->button1 && top->button1->Object().IsActiveInHierarchy()) {
        top->button1->Click();
      } else {
        top->Hide();
      }
      break;
    default:
      top->Hide();
  }
  return true;
}

// Expects a race to be under way or loading and returns only once the city is open again. The
// first loop starts the race and drives until the results show, the second leaves them. Both throw
// when they take too long.
void TestPlayer::DriveRace() {
  const double start = PlayedSeconds();
  game.WaitFor(Target("StartingGrid"), 30);
  bool started = false;
  // The boss has a word at the start, and the manager answers; a tap starts the race, holding the
  // screen drives, and it ends with the results.
  while (!Target("Results/Panel/Next").IsPresent()) {
    if (PlayedSeconds() - start > 400) throw PlaytestError("the race did not end");
    // May be null in a race, hence the pointer and the test, where the city code uses a reference.
    const game::UIController* ui = game::UIController::instance.Get();
    if (ui && !ui->OpenPopups().empty()) {
      AnswerPopup();
      game.RunFor(kGlance);
    } else if (!started && Target("TapToStart").IsPresent() &&
               !Target("Loading/Cover").IsPresent()) {
      game.RunFor(1);
      game.Tap(Target("TapToStart"));
      started = true;
    } else if (started && Target("UI/InGame").IsPresent()) {
      // Held for 5 s at a time, so that between two holds the loop can notice a popup or the
      // results.
      game.Hold(Target("UI/InGame"), 5);
    } else {
      game.RunFor(kGlance);
    }
  }
  game.RunFor(2);
  // The results, then back to the city.
  const double finish = PlayedSeconds();
  while (!InCity()) {
    if (PlayedSeconds() - finish > 60) {
      throw PlaytestError(fmt::format("{} did not lead back to the city",
                                      game::GameController::instance->currentLevel));
    }
    const game::UIController* ui = game::UIController::instance.Get();
    if (ui && !ui->OpenPopups().empty()) {
      AnswerPopup();
    } else if (Target("Results/Panel/Next").IsPresent()) {
      game.Tap(Target("Results/Panel/Next"));
    }
    game.RunFor(kGlance);
  }
  // Includes the results and the way back to the city.
  raceSeconds += PlayedSeconds() - start;
  // The pause between races for points is counted from here, the end of the race and not its
  // start.
  lastRaceAt = PlayedSeconds();
}

bool TestPlayer::FollowMission() {
  game::MissionController& missions = *game::MissionController::instance;
  const Ref<game::MissionData> data = missions.ActiveMissionData();
  // While one mission gives way to the next there is nothing to act on, and this time is not held
  // against either of them.
  if (!data || missions.completingMission || missions.movingToNextMission) return false;
  // Before any attempt, so a mission the player can do nothing for is timed as well.
  CheckMissionMoves(*data);
  switch (data->type) {
    case MissionType::UnlockDepartmentRefuel:
    case MissionType::UnlockDepartmentTires:
    case MissionType::UnlockDepartmentEngine:
    case MissionType::UnlockDepartmentSteering:
    case MissionType::UnlockDepartmentTuning:
    case MissionType::UnlockDepartmentSuspension: {
      const Ref<game::Department> shop = game::LevelSettings::instance->GetDepartmentWithType(
          *game::UnlockedDepartment(data->type));
      // Too dear for now: returning false lets the step go on to other purchases.
      if (!shop || shop->IsOpen() || shop->purchaseable->price > Cash()) return false;
      Touch(shop->Object());
      return true;
    }
    case MissionType::UnlockBridge:
    case MissionType::UnlockTestTrack:
    case MissionType::OpenManagerOffice:
    case MissionType::UnlockParkingLot:
      for (const Ref<game::BuildableMissionItem>& site :
           ActiveInCity<game::BuildableMissionItem>()) {
        // Touches each unfinished site, not just the one that the mission names.
        if (!site->IsComplete()) Touch(site->Object());
      }
      Wait(6);
      return true;
    case MissionType::UpgradeDepartments:
    case MissionType::UpgradeEmployeeSpeed:
    case MissionType::HireEmployee:
    case MissionType::UpgradeManager:
      return WorkOnMissionShop(*data);
    case MissionType::Race:
      return RaceForPoints();
    default:
      return TapForMission(*data);
  }
}

void TestPlayer::CheckMissionMoves(const game::MissionData& data) {
  const double progress = data.progress;
  // Any change of mission or progress, even backwards, starts the hour anew. Progress last seen to
  // change at 1000 s may stand still until 4600 s; a look after that throws.
  if (data.id != lastMission || progress != lastMissionProgress) {
    lastMission = data.id;
    lastMissionProgress = progress;
    lastMissionChange = PlayedSeconds();
  } else if (PlayedSeconds() - lastMissionChange > kStuckSeconds) {
    const game::LeagueController& leagues = *game::LeagueController::Instance;
    throw PlaytestError(fmt::format(
        "the mission \"{}\" of {} has not moved for an hour of play (boss races won {}, lost {}; "
        "racing points {:.0f} of {:.0f}; income {:.3g} of {:.3g})",
        data.id, data.sceneId, leagues.currentMilestone, figures.back().bossRacesLost,
        leagues.currentRacingPointProgress,
        leagues.GetCurrentLeague().data->RacingPointsPerMilestone(), leagues.currentCashProgress,
        leagues.GetCurrentLeague().data->leagueCashRequirements));
  }
}

// Buys what the mission asks for and returns whether it tried to. The garage acts on its current
// department, so the shop has to be set before each kind of purchase.
bool TestPlayer::WorkOnMissionShop(const game::MissionData& data) {
  game::GarageController& garage = *game::GarageController::instance;
  const auto shopOfMission = [&] {
    return game::LevelSettings::instance->GetDepartmentWithType(data.departmentType);
  };
  switch (data.type) {
    case MissionType::UpgradeDepartments: {
      const Ref<game::Department> shop = shopOfMission();
      if (!shop || !shop->IsOpen()) return false;
      garage.SetCurrentDepartment(shop);
      bool bought = false;
      // The level is tested first, so nothing is bought beyond the target. With a target of 10, a
      // shop at 7 and cash for two upgrades, the third call returns false, the shop stands at 9
      // and the result is true.
      while (shop->productQualityLevel < data.targetAmount && garage.UpgradeProductValue()) {
        bought = true;
      }
      return bought;
    }
    case MissionType::UpgradeEmployeeSpeed: {
      const Ref<game::Department> shop = shopOfMission();
      if (!shop || !shop->IsOpen() || shop->upgradeEmployeeTrainingLevelCost > Cash()) return false;
      garage.SetCurrentDepartment(shop);
      garage.UpgradeEmployeeLevel();
      return true;
    }
    case MissionType::HireEmployee: {
      const Ref<game::Department> shop = shopOfMission();
      if (!shop || !shop->IsOpen() || shop->upgradeEmployeeCountCost > Cash()) return false;
      garage.SetCurrentDepartment(shop);
      garage.UpgradeEmployeeCount();
      return true;
    }
    case MissionType::UpgradeManager: {
      game::DepartmentManager& manager = *game::LevelSettings::instance->manager;
      bool bought = false;
      // The price depends on the level, so it is asked for again in each round. The cash is
      // compared here because the upgrade call reports nothing back to this loop.
      while (manager.level < data.targetAmount &&
             game::Economy::GetManagerUpgradeCost(manager.level) <= Cash()) {
        game::GarageController::UpgradeManager();
        bought = true;
      }
      return bought;
    }
    default:
      return false;
  }
}

// Touches one fitting thing in the city per call and returns false when there is none, which
// leaves the player free to do something else.
bool TestPlayer::TapForMission(const game::MissionData& mission) {
  switch (mission.type) {
    case MissionType::UnlockGasPump:
      for (const Ref<game::GasPump>& pump : ActiveInCity<game::GasPump>()) {
        if (!pump->IsUnlocked()) {
          Touch(pump->Object());
          return true;
        }
      }
      return false;
    case MissionType::BoostACar:
      for (const Ref<game::CityCarRace>& car : ActiveInCity<game::CityCarRace>()) {
        Touch(car->Object());
        Wait(8);
        // Leaves after the first car; the loop only serves to find one.
        return true;
      }
      return false;
    case MissionType::StopCustomerCars:
      for (const Ref<game::CityCar>& car : ActiveInCity<game::CityCar>()) {
        Touch(car->Object());
        return true;
      }
      return false;
    case MissionType::FixCars:
      for (const Ref<game::BonusCarSpawnpoint>& bay : ActiveInCity<game::BonusCarSpawnpoint>()) {
        const Ref<engine::SceneObject> work = bay->Object().Find("Work");
        // A bay counts only while its \"Work\" object is active; others are passed over.
        if (work && work->IsActiveInHierarchy()) {
          // Five taps 0.2 s apart, so about a second of work on one bay.
          for (int tap = 0; tap < 5; ++tap) {
            Touch(*work);
            Wait(0.2);
          }
          return true;
        }
      }
      return false;
    case MissionType::CollectRaceMoney:
      for (const Ref<game::RacingFinish>& finish : ActiveInCity<game::RacingFinish>()) {
        Touch(finish->Object());
        return true;
      }
      return false;
    default:
      // Sales, boss races and the league come by themselves, or by what the player does anyway.
      return false;
  }
}

// Makes at most one purchase per call, so that prices, balance and cash are looked at afresh
// before the next. The blocks stand in order of preference.
bool TestPlayer::BuyBest() {
  game::GarageController& garage = *game::GarageController::instance;
  game::DepartmentManager& manager = *game::LevelSettings::instance->manager;
  const game::EconomyController& economy = *game::EconomyController::instance;
  // A new shop that can be afforded is the best buy there is: new customers, new takings. They
  // stand in the order of their prices.
  for (const Ref<game::Department>& shop : game::LevelSettings::instance->GetDepartments()) {
    if (!shop || !shop->initialized || shop->IsOpen()) continue;
    // The shops behind this one cost more still, so the search ends here, and the cash may go into
    // upgrades instead.
    if (shop->purchaseable->price > Cash()) break;
    Touch(shop->Object());
    return true;
  }
  // What the balance meter says: the manager while he carries less than the shops sell.
  const double managerPrice = game::Economy::GetManagerUpgradeCost(manager.level);
  if (economy.economyBalance < 1 && managerPrice <= Cash()) {
    game::GarageController::UpgradeManager();
    return true;
  }
  // Otherwise the shop whose next level adds the most takings for its price.
  Ref<game::Department> best;
  double bestWorth = 0;
  for (const Ref<game::Department>& shop : OpenShops()) {
    if (shop->productQualityLevel >= shop->productQualityLevelMax) continue;
    // Estimates what one more level adds. If the value is A * level + B, dividing it by level + B
    // / A gives back A. With A 2, B 10 and level 10 the value is 30, and 30 / 15 = 2; 50 customers
    // make it 100. The lower bounds keep the divisors above zero.
    const double gain =
        shop->productValue * shop->customersServed /
        std::max<double>(1.0, shop->productQualityLevel + shop->B / std::max(shop->A, 1e-6f));
    // Gain per unit of cash: 100 for a price of 200 is 0.5, and beats 300 for a price of 1000.
    const double worth = gain / std::max(shop->upgradeProductValueCost, 1e-9);
    if (worth > bestWorth) {
      bestWorth = worth;
      best = shop;
    }
  }
  // If the best shop is too dear, no second best is bought and the cash is saved for it. The same
  // goes while the balance is below 1, when the manager comes first.
  if (best && best->upgradeProductValueCost <= Cash() && economy.economyBalance >= 1) {
    garage.SetCurrentDepartment(best);
    return garage.UpgradeProductValue();
  }
  // Training and hiring, once the story has shown them, when they cost little.
  for (const Ref<game::Department>& shop : OpenShops()) {
    // At most a quarter of the cash: with 1000 in hand, training for 250 is bought and training
    // for 251 is not.
    if (shop->productQualityLevel >= 25 &&
        shop->employeeTrainingLevel < shop->employeeTrainingLevelMax &&
        shop->upgradeEmployeeTrainingLevelCost <= Cash() * 0.25) {
      garage.SetCurrentDepartment(shop);
      garage.UpgradeEmployeeLevel();
      return true;
    }
  }
  return false;
}

// Raises one stat by one step and returns whether it did, so a caller can repeat it until the
// points run out.
bool TestPlayer::UpgradeCar() {
  const Ref<game::CarData> car = game::RaceController::instance->GetCurrentCar();
  if (!car) return false;
  const game::Car view(car);
  const double points = Wallet().GetCurrency(CurrencyType::RacingPoints);
  // The cheapest stat that may be raised.
  std::optional<CarStatType> cheapest;
  // Starts at the maximum, so when no stat may rise `cheapest` stays empty. The price is asked by
  // level alone, which makes the lowest level stand for the cheapest stat.
  int lowest = game::Car::kMaxStatLevel;
  for (const CarStatType stat : kCarStats) {
    const int level = view.GetStatLevel(stat);
    if (level >= std::min(game::Car::kMaxStatLevel, game::Car::GetStatCap(stat))) continue;
    if (level < lowest) {
      lowest = level;
      cheapest = stat;
    }
  }
  // The empty case is tested first, so a price is asked only for a level that can still rise.
  if (!cheapest || game::Car::GetStatUpgradeCost(lowest) > points) return false;
  game::GarageController::UpgradeCarStat(car, *cheapest, nullptr);
  ++carUpgradesSinceBossRace;
  return true;
}

// Opens the league screen, challenges the boss and drives the race to its end. Returns true once
// the challenge has been made, whether the race is won, lost or does not start.
bool TestPlayer::TryBossRace() {
  game::LeagueController& leagues = *game::LeagueController::Instance;
  if (!leagues.IsBossRaceReached() || leagues.IsFinalMilestone()) return false;
  // After a loss the player comes back with a better car, or after a while.
  if (carUpgradesSinceBossRace == 0 && PlayedSeconds() - lastBossRaceAt < 600) return false;
  game::UIController& ui = *game::UIController::instance;
  if (!ui.OpenPopups().empty()) return false;
  // The car gets all that the racing points buy before it meets the boss.
  while (UpgradeCar()) {
  }
  const Ref<game::UIPopup> screen = ui.Popup(PopupType::LeaguePrestige);
  if (!screen) return false;
  game.RunFor(0.5);
  // Kept for comparison: the same milestone after the race means that it was lost.
  const int won = leagues.currentMilestone;
  for (const Ref<game::LeaguePrestige>& prestige : engine::FindComponents<game::LeaguePrestige>()) {
    prestige->AttemptBossRace();
    break;
  }
  // Reset after the spending above, which counts its own upgrades. Otherwise those would allow a
  // rematch at once with the same car.
  carUpgradesSinceBossRace = 0;
  lastBossRaceAt = PlayedSeconds();
  // No race came of the challenge. The attempt still counts, so the next one waits for an upgrade
  // or for 600 s.
  if (!game::GameController::IsRacing() && !game::GameController::instance->IsLoadingLevel()) {
    return true;
  }
  Await(game::GameController::IsRacing, 30, "the race did not start");
  // 0 means not yet noted, so later boss races leave the first figure alone.
  if (figures.back().carLevelAtFirstBossRace == 0) {
    figures.back().carLevelAtFirstBossRace =
        game::Car(game::RaceController::instance->GetCurrentCar()).GetLevel();
  }
  DriveRace();
  game.RunFor(1);
  // Clears the popups that follow the race, at most 20 of them, and stops at the first glance that
  // finds none.
  for (int glance = 0; glance < 20 && AnswerPopup(); ++glance) game.RunFor(kGlance);
  if (leagues.currentMilestone == won) ++figures.back().bossRacesLost;
  return true;
}

bool TestPlayer::TryLeagueUp() {
  game::LeagueController& leagues = *game::LeagueController::Instance;
  if (!leagues.IsFinalMilestone() || leagues.LeagueRewardClaimed()) return false;
  // Brings the progress up to date before it is compared with the requirement.
  leagues.UpdateProgress();
  if (leagues.currentCashProgress < leagues.GetCurrentLeague().data->leagueCashRequirements) {
    return false;
  }
  game::UIController& ui = *game::UIController::instance;
  // The league screen is opened only when no other popup is, because `||` stops at the first true
  // side.
  if (!ui.OpenPopups().empty() || !ui.Popup(PopupType::LeaguePrestige)) return false;
  game.RunFor(0.5);
  for (const Ref<game::LeaguePrestige>& prestige : engine::FindComponents<game::LeaguePrestige>()) {
    prestige->AttemptPrestige();
    break;
  }
  game.RunFor(1);
  return true;
}

bool TestPlayer::RaceForPoints() {
  // Racing starts when the story comes to it, and then comes back every few minutes.
  const Ref<game::MissionData> mission = game::MissionController::instance->ActiveMissionData();
  if (mission && mission->type == MissionType::Race) racesShown = true;
  // No mission left in this city means that the story is over and races are open. The scene is
  // compared so that missions not yet set up for this city are not taken for finished ones.
  if (!mission && game::MissionController::instance->initializedForScene ==
                      game::GameController::instance->currentLevel) {
    racesShown = true;
  }
  // The pause holds for a race mission too; until 240 s have passed the player does other things.
  if (!racesShown || PlayedSeconds() - lastRaceAt < 240) return false;
  const game::LeagueData& league = *game::LeagueController::Instance->GetCurrentLeague().data;
  // An empty list must be turned away here, as its size is the divisor below.
  if (!league.tracks || league.tracks->tracks.empty()) return false;
  if (!game::UIController::instance->OpenPopups().empty()) return false;
  // Moves on by one track every 240 s of play: at 1000 s with 3 tracks, 1000 / 240 gives 4, and 4
  // % 3 picks track 1.
  const int turn = static_cast<int>(PlayedSeconds() / 240) % league.tracks->tracks.size();
  game::RaceController::instance->StartRace(league.tracks->tracks[turn]);
  Await(game::GameController::IsRacing, 30, "the race did not start");
  DriveRace();
  return true;
}

// Ends a session. With 3 sessions a day the first two breaks are short and the third is the night;
// with 1 each break is a night.
void TestPlayer::TakeABreak() {
  ++sessionsToday;
  // Booked with the same choice as the branches below, so the amount matches what the clock is
  // about to move.
  awaySeconds += sessionsToday < sessionsPerDay ? awayBetweenSessions : awayAtNight;
  if (sessionsToday < sessionsPerDay) {
    game.GoAway(awayBetweenSessions);
  } else {
    // At night the game is closed, and started again in the morning.
    sessionsToday = 0;
    // Stopped before the clock moves, so the game meets the new time only as it starts.
    // Controllers looked up before this are not to be used after it.
    game.Stop();
    game.clock.Advance(engine::TimeSpan::FromSeconds(awayAtNight));
    game.Start();
    Await(InCity, 120, "the game did not start again in the city");
  }
  // Set when the clock and `awaySeconds` have both moved, so that they cancel out and the new
  // session starts at zero.
  sessionStart = PlayedSeconds();
  // The earnings of the absence are offered a moment after the return.
  game.RunFor(2);
}

void TestPlayer::CheckFigures() {
  CityFigures& city = figures.back();
  const auto check = [&](double figure, std::string_view what) {
    // NaN is neither below 0 nor above the limit, so isfinite has to catch it.
    if (!std::isfinite(figure) || figure < 0 || figure > kLargestFigure) {
      throw PlaytestError(fmt::format("{} in {} is {}", what, city.scene, figure));
    }
    // Records takings, income and cash as well as prices: it is the largest figure seen in the
    // city.
    city.largestPrice = std::max(city.largestPrice, figure);
  };
  for (const Ref<game::Department>& shop : game::LevelSettings::instance->GetDepartments()) {
    if (!shop || !shop->initialized) continue;
    // Of a closed shop only the purchase price is checked; its upgrades and takings count once it
    // is open.
    if (!shop->IsOpen()) {
      check(shop->purchaseable->price, "a shop's price");
      continue;
    }
    check(shop->upgradeProductValueCost, "a product upgrade");
    check(shop->productValue * shop->customersServed, "a shop's takings");
  }
  check(game::Economy::GetManagerUpgradeCost(game::LevelSettings::instance->manager->level),
        "the manager's training");
  check(game::EconomyController::instance->currentTotalProfits, "the income");
  check(Cash(), "the cash");
}

}  // namespace test
