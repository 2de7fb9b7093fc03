#pragma once

#include <optional>

#include "tycoon/departments/department_type.h"

namespace game {

/// What counts toward a story mission. The values are what progress reports compare.
enum class MissionType {
  UnlockDepartmentRefuel,
  UnlockDepartmentTires,
  UnlockDepartmentEngine,
  UnlockDepartmentSteering,
  UnlockDepartmentTuning,
  UnlockDepartmentSuspension,
  SellProducts,
  Race,
  UpgradeDepartments,
  UpgradeManager,
  UpgradeCar,
  Prestige,
  FixCars,
  StopCustomerCars,
  CompleteDailyMissions,
  WinBossRace,
  CollectRaceMoney,
  StartPlayerCarRacing,
  BoostACar,
  UnlockBridge,
  HireEmployee,
  OpenManagerOffice,
  UnlockTestTrack,
  UpgradeEmployeeSpeed,
  UnlockGasPump,
  UnlockParkingLot,
  AttemptBossRace,
  ActivateSuperManager,
};

/// The shop that a mission of the type unlocks; the paint shop has none.
inline std::optional<DepartmentType> UnlockedDepartment(MissionType type) {
  switch (type) {
    case MissionType::UnlockDepartmentRefuel:
      return DepartmentType::Refueling;
    case MissionType::UnlockDepartmentTires:
      return DepartmentType::Tires;
    case MissionType::UnlockDepartmentEngine:
      return DepartmentType::Engines;
    case MissionType::UnlockDepartmentSteering:
      return DepartmentType::Steering;
    case MissionType::UnlockDepartmentTuning:
      return DepartmentType::Tuning;
    case MissionType::UnlockDepartmentSuspension:
      return DepartmentType::Suspension;
    default:
      return std::nullopt;
  }
}

inline std::optional<MissionType> UnlockMissionType(DepartmentType department) {
  for (int type = 0; type <= static_cast<int>(MissionType::UnlockDepartmentSuspension); ++type) {
    if (UnlockedDepartment(MissionType(type)) == department) return MissionType(type);
  }
  return std::nullopt;
}

/// What a story mission pays.
enum class MissionRewardType { Currency, Car, Skin, Chest };

}  // namespace game
