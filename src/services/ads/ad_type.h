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
  /// An offer of the online shop, which grants its own item once the video has been watched.
  ShopReward,
};

}  // namespace game
