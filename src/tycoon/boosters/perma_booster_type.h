#pragma once

namespace game {

/// The names are part of the save's keys.
enum class PermaBoosterType {
  CashIncome,
  CustomersPerRace,
  RacingPointsIncome,
  ManagerSpeed,
  RefuelEmployeeSpeed,
  TiresEmployeeSpeed,
  EnginesEmployeeSpeed,
  RefuelProductQuality,
  TiresProductQuality,
  EnginesProductQuality,
  VIPCustomerChance,
  ProductQuality,
  EmployeeSpeed,
};

}  // namespace game
