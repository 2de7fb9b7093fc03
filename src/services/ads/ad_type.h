#pragma once

namespace game {

/// What a rewarded video is watched for.
enum class AdType {
  DoubleIdle,
  BoostInflow,
  CustomersSpawn,
  FastService,
  FastManager,
  RaceResults,
  CashBoost,
  DailyReward,
  CarSpawn,
  RocketFuel,
  RaceRewards,
};

}  // namespace game
