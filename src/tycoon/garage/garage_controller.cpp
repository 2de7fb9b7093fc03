/*
 * Runs the frame-by-frame and event-driven side of the garage: automatic racing points, the sales
 * meter, booster time, and the list of the player's cars. Events subscribed to while enabled drive
 * the reloads and repricing, while the update loop moves the timers that the advice and booster
 * code read. Purchases that hold everywhere are read from the global part of the save.
 */
#include "tycoon/garage/garage_controller.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "platform/services/remote_settings.h"
#include "tycoon/departments/department.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/player_car.h"

namespace game {
namespace {

// These flags live under GlobalData and not under a city, so a purchase counts in every city.
bool IsBought(DataType flag) { return SaveStore().GetDataBool(flag, GameState::GlobalData); }

}  // namespace

void GarageController::Describe(Schema<GarageController>& schema) {
  schema.Required("playerCarsData", &GarageController::playerCarsData);
  schema.Field("raceLimiting", &GarageController::raceLimiting);
  schema.Field("totalRacingPointsPerMinute", &GarageController::totalRacingPointsPerMinute);
  schema.Field("racingPointsInterval", &GarageController::racingPointsInterval);
  schema.Field("forcedCustomerSpawnInterval", &GarageController::forcedCustomerSpawnInterval);
  schema.Field("rewardRefreshThreshold", &GarageController::rewardRefreshThreshold);
  schema.Field("idleRewardTriggerTime", &GarageController::idleRewardTriggerTime);
  schema.Readout("extraRPValue", &GarageController::extraRPValue);
  schema.Readout("idleCoinsReward", &GarageController::idleCoinsReward);
  schema.Readout("customersSent", &GarageController::customersSent);
  schema.Action("SpawnCustomers", &GarageController::SpawnCustomers);
  schema.Action("SpawnCars", &GarageController::SpawnCars);
}

void GarageController::OnCreate() { BecomeInstance(*this, instance); }

void GarageController::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &GarageController::ResetExtraRP);
  ListenWhileEnabled(GameController::OnLevelLoaded, &GarageController::SpawnSavedCustomers);
  ListenWhileEnabled(GameController::OnLevelLoaded, &GarageController::LoadCars);
  // A car bought, won or given in the city races at once, without waiting for the next load.
  ListenWhileEnabled(PlayerCar::CarUnlocked, &GarageController::LoadCars);
  ListenWhileEnabled(OnSaleEvent, &GarageController::IncreaseExtraRP);
  ListenWhileEnabled(GameController::OnTickEvent, &GarageController::CheckAdBoosts);
  ListenWhileEnabled(PermaBooster::OnLevelChanged, &GarageController::RepriceDepartments);
}

// Shops that are null or not yet initialized are skipped. The upgrade event follows the loop, so
// its listeners find every repriced shop up to date and are called once, not once per shop.
void GarageController::RepriceDepartments() {
  // A supervisor's or the store's booster changes the shops' values as soon as it is bought.
  if (!LevelSettings::instance) return;
  for (const Ref<Department>& department : LevelSettings::instance->GetDepartments()) {
    if (!department || !department->initialized) continue;
    department->SetEconomyValues();
    department->UpdateUI();
  }
  EconomyController::instance->FireUpgradeEvent();
}

void GarageController::Initialize() {
  const platform::RemoteSettings& remote = platform::RemoteSettings::Get();
  // The value already in the field serves as the default, so the content's setting stands unless
  // the remote settings have their own.
  raceLimiting = remote.GetBool("RaceLimitingEnabled", raceLimiting);
  extraRPMax = remote.GetInt("ExtraRPMax", kDefaultExtraRPMax);
  SetupAdBoosts();
  initialized = true;
}

void GarageController::OnUpdate() {
  PayAutomaticRacingPoints();
  for (Booster& booster : boosters) booster.Consume(Time::Delta());
  // Counts up in every mode; SayGarageStatusAdvice compares it with its pause and sets it back to
  // 0 after speaking.
  timeSinceLastGarageAdvice += Time::Delta();
}

bool GarageController::IsInTycoonMode() {
  return GameController::instance->currentGameMode == GameController::Mode::Tycoon;
}

// Rebuilds the list from playerCarsData in the same order. Clearing first keeps repeated loads
// from adding each car twice, but it also invalidates references and iterators into playerCars, so
// don't hold them across a load or an unlock.
void GarageController::LoadCars() {
  playerCars.clear();
  for (const Ref<CarData>& data : playerCarsData) playerCars.emplace_back(data);
}

Ref<CarData> GarageController::GetCarData(std::string_view id) const {
  const auto found = std::ranges::find(playerCarsData, id, [](auto& car) { return car->id; });
  return found == playerCarsData.end() ? nullptr : *found;
}

Ref<CarData> GarageController::GetCarOfDriver(std::string_view driverId) const {
  const auto found =
      std::ranges::find(playerCarsData, driverId, [](auto& car) { return car->driver->id; });
  return found == playerCarsData.end() ? nullptr : *found;
}

// Matches by id, not by object. The first car also has index 0, so the result alone does not tell
// whether the car was found.
int GarageController::GetCarIndex(Ref<CarData> carData) const {
  const auto found =
      std::ranges::find(playerCars, carData->id, [](const Car& car) { return car.data->id; });
  return found == playerCars.end() ? 0 : static_cast<int>(found - playerCars.begin());
}

// Reads through a temporary Car, so the car does not have to be in playerCars.
int GarageController::GetCarLevel(Ref<CarData> carData) { return Car(carData).GetLevel(); }

void GarageController::IncreaseExtraRP() {
  if (extraRPValue < extraRPMax) ++extraRPValue;
}

// Coming back to the tycoon costs half a meter, and a meter below half is left alone. With a
// maximum of 30, a value of 20 drops to 5, while 10 stays 10.
void GarageController::ResetExtraRP() {
  const int half = extraRPMax / 2;
  // The online menu brings no race back, so the sales meter keeps what it had.
  if (GameController::instance->IsReturningFromOnlineMenu()) return;
  if (IsInTycoonMode() && extraRPValue >= half) extraRPValue -= half;
}

// With a maximum of 30, values from 0 to 14 give 1, from 15 to 29 give 3, and 30 gives 5. Testing
// for 0 first keeps an empty meter at 1 even if the maximum is set to 0.
float GarageController::GetExtraRPMultiplier() const {
  if (extraRPValue == 0) return 1;
  if (extraRPValue >= extraRPMax) return 5;
  return extraRPValue * 2 >= extraRPMax ? 3 : 1;
}

// Pays the share of a minute that one interval covers: at 2 seconds and 60 points per minute, 2 /
// 60 * 60 = 2 points. The timer stands still outside the tycoon and while the rate is not
// positive.
void GarageController::PayAutomaticRacingPoints() {
  if (!initialized || totalRacingPointsPerMinute <= 0 || !IsInTycoonMode()) return;
  racingPointsTimer += Time::Delta();
  if (racingPointsTimer <= racingPointsInterval) return;
  PlayerController::instance->AddCurrency(CurrencyType::RacingPoints,
                                          racingPointsInterval / 60 * totalRacingPointsPerMinute);
  racingPointsTimer = 0;
}

// Use this for what the manager does now, and SuperManagerPurchased where a lent manager must not
// count, as in the cap on idle time.
bool GarageController::SuperManagerActive() const {
  return SuperManagerPurchased() || GetBooster(BoosterType::FastManager).active;
}

bool GarageController::SuperManagerPurchased() { return IsBought(DataType::SuperManagerActive); }

bool GarageController::FinanceManagerActive() { return IsBought(DataType::FinanceManagerActive); }

bool GarageController::RaceManagerActive() { return IsBought(DataType::RaceManagerActive); }

bool GarageController::LaunchOfferPurchased() { return IsBought(DataType::LaunchOfferPurchased); }

}  // namespace game
