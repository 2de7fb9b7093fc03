#pragma once

#include "modes/game_mode_definition.h"
#include "online/items/item_asset.h"

namespace game {

class Personality;
class RaceEventDefinition;
class RandomPowerupWeights;
class PlayerProfile;
class VehicleDefinition;

/// How a finished online match went for the local player.
struct MatchStanding {
  /// From 1.
  int position = 1;
  int playerCount = 1;
  /// The match's planned length in seconds.
  float sessionLength = 0;
};

/// The configuration of the online half: its catalogue and its tuning.
class GameInfo : public Asset {
 public:
  static constexpr float MATCH_XP_PER_SECOND = 1.6f;

  static void Describe(Schema<GameInfo>& schema);
  static GameInfo& Instance();

  void OnLoad() override;

  Ref<VehicleDefinition> GetVehicleById(std::string_view vehicleId) const;
  Ref<ItemAsset> GetAvatarAsset(std::string_view id) const { return FindById(avatarAssets, id); }
  /// The id of one from the first half of the avatars.
  std::string GetRandomBotAvatar() const;
  /// The event whose guid this is, or none.
  Ref<RaceEventDefinition> GetRaceEventDefinition(std::string_view guid) const;
  /// The first of that type, or none.
  const GameModeDefinition* GetGameModeDefinition(GameModeType type) const;

  int FameToRank(int fame) const;
  int GetFameRequiredForLevel(int level) const { return std::max(level - 1, 0) * famePerRank; }

  /// Experience and fame, then the rewards of every battle-pass level that is newly reached.
  std::vector<BattleReward> GetMatchRewards(const PlayerProfile& playerProfile,
                                            const MatchStanding& match) const;

  Ref<VehicleDefinition> defaultVehicle;
  /// Every profile has at least one of each.
  std::vector<Ref<ItemAsset>> defaultUnlocks;
  std::vector<Ref<VehicleDefinition>> vehicles;
  /// The first is a new profile's.
  std::vector<Ref<ItemAsset>> avatarAssets;
  engine::Sprite lockedSprite;
  Ref<ItemAsset> fameAsset;
  Ref<ItemAsset> coinAsset;
  int famePerRank = 0;
  /// Take turns, one for each period of `raceEventDuration`.
  std::vector<Ref<RaceEventDefinition>> events;
  /// In seconds.
  int raceEventDuration = 86'400;
  float botDifficulty = 3;
  std::vector<Ref<Personality>> AIPersonalities;
  int maxPlayers = 8;
  int eventRewardCoinsMax = 200;
  int eventRewardCoinsMin = 50;
  /// Over the player's place, from 1.
  Curve eventRewardCoins;
  std::vector<GameModeDefinition> gameModes;

  /// The texts over a car: its driver's name, and the local human's score gains and lap times.
  Template<> playerNameFloaterPrefab;
  Template<> playerScoreFloaterPrefab;
  Template<> playerTimeAttackResultFloaterPrefab;

  /// The reward visuals of vehicles and paints that name none of their own.
  Template<> rewardItemVehicle;
  Template<> rewardItemVehicleCustomization;
  /// Which power-up a box hands out, by the picker's place.
  Ref<RandomPowerupWeights> randomPowerupWeights;
  /// Shown around a shielded car.
  Template<> shieldEffectPrefab;
};

}  // namespace game
