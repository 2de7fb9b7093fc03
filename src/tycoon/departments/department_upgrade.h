#pragma once

namespace game {

/// What cash can improve. The names of the track's five are saved keys.
enum class DepartmentUpgradeType {
  ProductValue,
  EmployeeTrainingLevel,
  EmployeeCount,
  Manager,
  TrackSpeed,
  LapIncome,
  CarSpawnRate,
  AccidentProbability,
  GasConsumption,
};

struct DepartmentUpgrade {
  using Type = DepartmentUpgradeType;
};

}  // namespace game
