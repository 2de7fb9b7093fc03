/*
 * Builds the fixed tree of statistics, links each one to the totals it feeds, and converts the
 * tree to and from JSON. The constructor adds everything through `Add`, which files each entry
 * under a full key for lookup and a path of names for the save. Links are resolved as entries are
 * added, so totals have to exist first. Saving and loading then walk the same entries by their
 * paths.
 */
#include "framework/statistics/statistics.h"

namespace game {
namespace {

constexpr std::string_view kAmount = "a";
constexpr std::string_view kCompleted = "c";

// Joins the group's names and the id with the separator: `Level1Stats`, `OilDepartmentStats` and
// `ItemsSold` make one key of three parts. An empty group gives the id alone.
std::string KeyOf(const std::vector<std::string_view>& group, std::string_view id) {
  std::string key;
  for (const std::string_view name : group) key.append(name).push_back(Statistics::IdSeparator);
  return key.append(id);
}

// Only the path in the save uses this other name; the lookup key keeps `CarsRefueled`. Dropping
// the exception would make amounts saved under it load as 0.
std::string_view SavedName(const Stat& stat) {
  return stat.id == EnumName(LevelStatSubStatId::CarsRefueled) ? "GasTanksFilled" : stat.id;
}

}  // namespace

// A total comes before all that add to it.
Statistics::Statistics() {
  using enum StatId;
  Add({}, CompletableStat(AllTutorialsComplete, false));
  // `OverallLevelStats` must stay first, as the other levels look up their totals in it.
  for (const StatId level : {OverallLevelStats, Level1Stats, Level2Stats, Level3Stats, Level4Stats,
                             Level5Stats, Level6Stats, Halloween2020Stats, Holiday2020Stats}) {
    AddLevelStat(level);
  }
  Add({}, CumulativeStat(CitiesCompleted));
  for (const StatId car :
       {OverallCarStats, StingerStats, BullStats, VelociStats, TaxiStats, PickupStats, HyperStats,
        FortressStats, DuskRaiderStats, PumpkartStats, RoyalStats, GifterStats}) {
    AddCarStat(car);
  }
}

void Statistics::AddLevelStat(StatId level) {
  using enum LevelStatSubStatId;
  for (const auto group :
       {OverallDepartmentStats, OilDepartmentStats, TiresDepartmentStats, SuspensionDepartmentStats,
        EngineDepartmentStats, SteeringDepartmentStats, TuningDepartmentStats}) {
    AddDepartmentStat(level, group);
  }

  std::vector<Path> totalsIn;
  if (level != StatId::OverallLevelStats) totalsIn = {{EnumName(StatId::OverallLevelStats)}};
  const auto add = [&](Stat stat) { Add({EnumName(level)}, std::move(stat), totalsIn); };
  for (const auto id :
       {CustomerBridgeUnlocked, BusStopUnlocked, ManagersOfficeUnlocked, FinishLineUnlocked,
        RaceTrackUnlocked, MarketingSignUnlocked, FuelTanksUnlocked}) {
    // These start out completed, and `Load` falls back to that when a save does not mention them.
    add(CompletableStat(id, true));
  }
  add(CompletableStat(BossBeaten, false));
  // As a maximum, the overall entry holds the highest income of any one level, not the sum.
  add(MaxStat(Income));
  for (const auto id : {BossRacesWon, CarsBoosted, CarsRefueled, CashEarned, CashSpent,
                        LapIncomeAmount, LapIncomeCollectionTimes, GasPumpsUnlocked}) {
    add(CumulativeStat(id));
  }
}

void Statistics::AddDepartmentStat(StatId level, LevelStatSubStatId group) {
  std::vector<Path> totalsIn;
  // An item sold in Level 1's oil department counts in four places: there, in Level 1's overall
  // department, in the oil department of all levels, and through that last one in the overall
  // department of all levels. Level 1's overall department feeds nothing further, or the sale
  // would reach the top twice.
  if (group != LevelStatSubStatId::OverallDepartmentStats) {
    totalsIn.push_back({EnumName(level), EnumName(LevelStatSubStatId::OverallDepartmentStats)});
    if (level != StatId::OverallLevelStats) {
      totalsIn.push_back({EnumName(StatId::OverallLevelStats), EnumName(group)});
    }
  }

  using enum DepartmentStatSubStatId;
  const Path path{EnumName(level), EnumName(group)};
  for (const auto id :
       {ProductValue, EmployeeSpeedUpgrades, CarsRepaired, ItemsSold, EmployeesHired}) {
    Add(path, CumulativeStat(id), totalsIn);
  }
  Add(path, CompletableStat(ShopUnlocked, false), totalsIn);
  Add(path, CompletableStat(RepairStationUnlocked, true), totalsIn);
}

void Statistics::AddCarStat(StatId car) {
  std::vector<Path> totalsIn;
  if (car != StatId::OverallCarStats) totalsIn = {{EnumName(StatId::OverallCarStats)}};

  using enum CarStatSubStatId;
  for (const auto id : {RacesDriven, RacesWon, UpgradesBought, DriverUpgrades, TycoonLapsDriven}) {
    Add({EnumName(car)}, CumulativeStat(id), totalsIn);
  }
}

void Statistics::Add(const Path& group, Stat stat, const std::vector<Path>& totalsIn) {
  stat.fullId = KeyOf(group, stat.id);
  // `at` throws when a total has not been added yet, so a wrong order shows at construction.
  for (const Path& total : totalsIn)
    stat.totals.push_back(statDictionary.at(KeyOf(total, stat.id)));

  Entry& entry = entries.emplace_back(stat, stat.completed, group);
  entry.path.push_back(SavedName(stat));
  // The dictionary and the totals point into `entries`, so its elements must not move once they
  // are added.
  statDictionary[stat.fullId] = &entry.stat;
}

// Takes a full key as built by `KeyOf` and gives null for an unknown one.
Stat* Statistics::Find(std::string_view key) {
  const auto found = statDictionary.find(key);
  return found == statDictionary.end() ? nullptr : found->second;
}

Json Statistics::ToJson() const {
  Json tree;
  for (const Entry& entry : entries) {
    Json* node = &tree;
    for (const std::string_view name : entry.path) {
      Json* existing = node->Find(name);
      // Goes down one name at a time and creates only the nodes that are missing, so that
      // statistics of one group share its node.
      node = existing ? existing : &node->Set(name, nullptr);
    }
    // The flag is written only for completable statistics, the amount for all of them.
    if (entry.stat.kind == Stat::Kind::Completable) node->Set(kCompleted, entry.stat.completed);
    node->Set(kAmount, entry.stat.amount);
  }
  return tree;
}

// Sets every entry, whether the save mentions it or not, so nothing from before the load remains.
// Values are assigned directly, without telling listeners or adding to totals, because the totals
// are saved as entries of their own.
void Statistics::Load(const Json& saved) {
  for (Entry& entry : entries) {
    const Json* node = &saved;
    for (const std::string_view name : entry.path) node = &(*node)[name];
    const Json &amount = (*node)[kAmount], &completed = (*node)[kCompleted];
    entry.stat.amount = amount.IsNull() ? 0 : Stat::Narrow(amount.AsDouble());
    // A missing flag takes the value the statistic was built with, not simply false.
    entry.stat.completed = completed.IsNull() ? entry.startsCompleted : completed.AsBool();
  }
}

}  // namespace game
