/*
 * Lists the identifiers from which statistics are built, in three levels: a level or car, then for
 * levels a department or a single value, then a department's values. `Statistics` turns the names
 * into text for its lookup keys and save paths, so renaming one cuts it off from what was saved.
 */
#pragma once

/// The names of these enumerators are part of the statistics' keys and of the save.
namespace game {

enum class StatId {
  OverallLevelStats,
  Level1Stats,
  Level2Stats,
  Level3Stats,
  Level4Stats,
  Level5Stats,
  Level6Stats,
  // A statistic in its own right, as is `CitiesCompleted`; the other entries here are groups that
  // hold further statistics.
  AllTutorialsComplete,
  Halloween2020Stats,
  CitiesCompleted,
  OverallCarStats,
  StingerStats,
  BullStats,
  VelociStats,
  TaxiStats,
  PickupStats,
  HyperStats,
  FortressStats,
  DuskRaiderStats,
  PumpkartStats,
  RoyalStats,
  GifterStats,
  Holiday2020Stats,
};

enum class LevelStatSubStatId {
  None,
  CustomerBridgeUnlocked,
  BusStopUnlocked,
  ManagersOfficeUnlocked,
  FinishLineUnlocked,
  RaceTrackUnlocked,
  MarketingSignUnlocked,
  FuelTanksUnlocked,
  // From here to `TuningDepartmentStats` the entries are groups, whose contents are in
  // `DepartmentStatSubStatId`.
  OverallDepartmentStats,
  OilDepartmentStats,
  TiresDepartmentStats,
  SuspensionDepartmentStats,
  EngineDepartmentStats,
  SteeringDepartmentStats,
  TuningDepartmentStats,
  BossBeaten,
  Income,
  BossRacesWon,
  CarsBoosted,
  // Saved under a different name, which `SavedName` in statistics.cpp supplies.
  CarsRefueled,
  CashEarned,
  CashSpent,
  LapIncomeAmount,
  LapIncomeCollectionTimes,
  GasPumpsUnlocked,
};

enum class DepartmentStatSubStatId {
  None,
  CarsRepaired,
  ItemsSold,
  EmployeesHired,
  EmployeeSpeedUpgrades,
  ShopUnlocked,
  RepairStationUnlocked,
  ProductValue,
};

enum class CarStatSubStatId {
  None,
  RacesDriven,
  RacesWon,
  UpgradesBought,
  DriverUpgrades,
  TycoonLapsDriven,
};

}  // namespace game
