#pragma once

namespace game {

/// At most one popup of each type is open at a time.
enum class PopupType {
  DepartmentUpgrade,
  MyCar,
  RacingStart,
  RacingEnd,
  YesNo,
  ManagerUpgrade,
  Notification,
  IdleCoins,
  RewardPopup,
  RaceSelect,
  LeaguePrestige,
  BoosterStore,
  IAPStore,
  AdBoosterView,
  NotificationWithCharacter,
  DriverView,
  DailyMissions,
  CharacterDialogue,
  MinionView,
  WorldMapView,
  RaceChallengeView,
  LeaderboardRewardsView,
  LeaderboardRewardTiersView,
  Settings,
  PlayerNickInput,
  LeagueUp,
  TrackUpgrade,
  PopupOffer,
  RewardShowcase,
  Credits,
  DebugSettings,
};

}  // namespace game
