#pragma once

namespace game {

/// The named keys of the save's scoped store. Each is saved as its name.
enum class DataType {
  GlobalInflow,
  GlobalValue,
  GlobalServeSpeed,
  Level,
  IdleCoinsCollectedTime,
  SchemaCount,
  MaxCarSpeedLevel,
  MaxCarAccelerationLevel,
  MaxCarSuspensionLevel,
  MaxCarTiresLevel,
  MaxCarSteeringLevel,
  SuperManagerActive,
  TermsAccepted,
  StarterPackBought,
  TermsDeclined,
  LastRaceID,
  FinanceManagerActive,
  RaceManagerActive,
  GDPRAccepted,
  LeagueMilestone,
  TotalRP,
  LeagueLevel,
  GDPRDate,
  TermsDate,
  CurrentCar,
  CashMultiplier,
  TrackLevel,
  LeagueRewardClaimed,
  LaunchOfferPurchased,
  DailyCustomizationDay,
  DailyCustomizationIndex,
  ActiveDailyMissionData,
};

}  // namespace game
