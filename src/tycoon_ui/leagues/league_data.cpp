/*
 * Binds the designed leagues and their rewards to named content fields, checks a league's numbers
 * on load, and turns a reward into showcase cards. OnLoad throws on values that the later
 * divisions and logarithms could not take. GenerateRewardShowcaseData looks the car up in the
 * garage and the icons in the UI controller, so both singletons must exist before it is called.
 */
#include "tycoon_ui/leagues/league_data.h"

#include <stdexcept>

#include "engine/content/schema.h"
#include "racing/entry/race_data.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/inventory/showcase_reward_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void LeagueRewardData::Describe(Schema<LeagueRewardData>& schema) {
  schema.Field("leagueUp", &LeagueRewardData::leagueUp);
  schema.Field("currencies", &LeagueRewardData::currencies);
  schema.Field("carId", &LeagueRewardData::carId);
}

std::vector<ShowcaseRewardData> LeagueRewardData::GenerateRewardShowcaseData() const {
  std::vector<ShowcaseRewardData> rewards;
  // A reward without a car shows only its currencies.
  if (const Ref<CarData> car = GarageController::instance->GetCarData(carId)) {
    rewards.push_back({car->title, "CAR", 0, car->icon});
    if (car->driver && car->driver->character) {
      const CharacterData& character = *car->driver->character;
      rewards.push_back({character.title, "DRIVER", 0, character.bigIcon});
    }
  }
  // Currencies follow the car and its driver in the order they are listed: a car with a driver and
  // two currencies gives four cards.
  for (const Currency& currency : currencies) {
    const auto& icons = UIController::instance->currencyIcons;
    const auto icon = icons.find(currency.type);
    // A currency type without an icon still gets a card with its amount, only with an empty
    // sprite.
    rewards.push_back({"", "", currency.amount, icon == icons.end() ? Sprite() : icon->second});
  }
  return rewards;
}

void LeagueData::Describe(Schema<LeagueData>& schema) {
  schema.Field("title", &LeagueData::title);
  schema.Field("description", &LeagueData::description);
  schema.Field("leagueCashRequirements", &LeagueData::leagueCashRequirements);
  schema.Field("leagueRacingPointRequirements", &LeagueData::leagueRacingPointRequirements);
  schema.Field("prestigePointsOnCompletion", &LeagueData::prestigePointsOnCompletion);
  schema.Field("incomeMultiplier", &LeagueData::incomeMultiplier);
  schema.Field("milestones", &LeagueData::milestones);
  schema.Required("city", &LeagueData::city);
  schema.Required("leagueBoss", &LeagueData::leagueBoss);
  schema.Field("rewardData", &LeagueData::rewardData);
  schema.Field("tracks", &LeagueData::tracks);
}

void LeagueData::OnLoad() {
  // RacingPointsPerMilestone divides by this count: 3000 points over 3 races makes 1000 for each.
  if (milestones < 1) throw std::invalid_argument("a league needs at least one boss race");
  // The league screens draw the profits on a log scale up to the requirement.
  if (leagueCashRequirements <= 1)
    throw std::invalid_argument("a league needs a cash requirement above 1");
}

}  // namespace game
