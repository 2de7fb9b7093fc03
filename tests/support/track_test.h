#pragma once

#include "framework/statistics/stats_manager.h"
#include "support/city_test.h"
#include "tycoon/gas_station/gas_pump.h"
#include "tycoon/gas_station/gas_station.h"
#include "tycoon/track_cars/city_car_race.h"

namespace test {

/// The first city, and shortcuts to its test track.
class TrackTest : public CityTest {
 protected:
  using CarRef = engine::Ref<game::CityCarRace>;

  static std::vector<CarRef> TrackCars() {
    return City().cityCarContainer->GetComponentsInChildren<game::CityCarRace>();
  }

  /// Returns once the car has set off.
  CarRef SendCar() {
    City().SpawnCar();
    const CarRef car = TrackCars().back();
    RunUntil([&] { return car->IsRacing(); });
    return car;
  }

  static game::GasPump& Pump(int index) { return *City().gasStation->gasPumps.at(index); }

  /// A statistic of this city, or with a `group` of its shops.
  template <class Id>
  static float CityStat(Id id, std::string_view group = "None") {
    const std::string key = game::StatsManager::GenerateDictionaryKey(
        engine::EnumName(City().levelStatId), group, engine::EnumName(id));
    return game::StatsManager::instance->playerStats.Find(key)->amount;
  }
};

}  // namespace test
