/*
 * Holds the online configuration and answers questions about it. The asset is loaded on the first
 * call of Instance; OnLoad rejects values that the other methods could not work with and gives
 * vehicles and paints without a reward visual the shared one. After that come lookups by id, guid
 * or type, the conversion of fame to rank, and the list of rewards for a finished match.
 */
#include "online/game_info.h"

#include "accounts/events/race_event_definition.h"
#include "engine/content/load.h"
#include "modes/pickups/random_powerup_weights.h"
#include "online/battle_pass/battle_pass.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"
#include "racing/bots/personality.h"

namespace game {
namespace {

constexpr float kLeastExperienceShare = 0.2f;
constexpr float kFameForWinning = 50;

}  // namespace

void GameInfo::Describe(Schema<GameInfo>& schema) {
  schema.Required("defaultVehicle", &GameInfo::defaultVehicle);
  schema.Field("defaultUnlocks", &GameInfo::defaultUnlocks);
  schema.Required("vehicles", &GameInfo::vehicles);
  schema.Required("avatarAssets", &GameInfo::avatarAssets);
  schema.Field("lockedSprite", &GameInfo::lockedSprite);
  schema.Required("fameAsset", &GameInfo::fameAsset);
  schema.Required("coinAsset", &GameInfo::coinAsset);
  schema.Required("famePerRank", &GameInfo::famePerRank);
  schema.Required("events", &GameInfo::events);
  schema.Field("raceEventDuration", &GameInfo::raceEventDuration);
  schema.Field("botDifficulty", &GameInfo::botDifficulty);
  schema.Field("AIPersonalities", &GameInfo::AIPersonalities);
  schema.Field("maxPlayers", &GameInfo::maxPlayers);
  schema.Field("eventRewardCoinsMax", &GameInfo::eventRewardCoinsMax);
  schema.Field("eventRewardCoinsMin", &GameInfo::eventRewardCoinsMin);
  schema.Field("eventRewardCoins", &GameInfo::eventRewardCoins);
  schema.Required("playerNameFloaterPrefab", &GameInfo::playerNameFloaterPrefab);
  schema.Required("playerScoreFloaterPrefab", &GameInfo::playerScoreFloaterPrefab);
  schema.Required("playerTimeAttackResultFloaterPrefab",
                  &GameInfo::playerTimeAttackResultFloaterPrefab);
  schema.Field("gameModes", &GameInfo::gameModes);
  schema.Field("rewardItemVehicle", &GameInfo::rewardItemVehicle);
  schema.Field("rewardItemVehicleCustomization", &GameInfo::rewardItemVehicleCustomization);
  schema.Field("randomPowerupWeights", &GameInfo::randomPowerupWeights);
  schema.Field("shieldEffectPrefab", &GameInfo::shieldEffectPrefab);
}

void GameInfo::OnLoad() {
  // FameToRank divides by this value, so 0 must not get through.
  if (famePerRank <= 0) throw engine::ContentError("famePerRank must be above 0");
  // GetRandomBotAvatar picks an element without checking for an empty list.
  if (avatarAssets.empty()) throw engine::ContentError("there must be an avatar");
  if (events.empty()) throw engine::ContentError("there must be a race event");
  if (raceEventDuration <= 0) throw engine::ContentError("raceEventDuration must be above 0");
  for (const Ref<VehicleDefinition>& vehicle : vehicles) {
    // A visual named by the vehicle or paint itself wins. The fallback is written into the shared
    // definition, so whoever reads it later needs no fallback of their own.
    if (!vehicle->rewardItemPrefab) vehicle->rewardItemPrefab = rewardItemVehicle;
    for (const Ref<VehicleCustomization>& paint : vehicle->customizations) {
      if (!paint->rewardItemPrefab) paint->rewardItemPrefab = rewardItemVehicleCustomization;
    }
  }
}

GameInfo& GameInfo::Instance() {
  static Ref<GameInfo> instance;
  // If loading throws, instance stays empty and the next call tries again.
  if (!instance) instance = engine::LoadAsset<GameInfo>("online/game_info");
  return *instance;
}

Ref<VehicleDefinition> GameInfo::GetVehicleById(std::string_view vehicleId) const {
  return FindById(vehicles, vehicleId);
}

std::string GameInfo::GetRandomBotAvatar() const {
  // The halving is in whole numbers: with 9 avatars the bound passed is 4.
  return avatarAssets[Random::Shared().Range(0, static_cast<int>(avatarAssets.size() / 2))]->id;
}

Ref<RaceEventDefinition> GameInfo::GetRaceEventDefinition(std::string_view guid) const {
  const auto found = std::ranges::find(events, guid, [](const auto& event) { return event->guid; });
  return found == events.end() ? nullptr : *found;
}

const GameModeDefinition* GameInfo::GetGameModeDefinition(GameModeType type) const {
  const auto found = std::ranges::find(gameModes, type, &GameModeDefinition::type);
  // Points into gameModes, so the result holds only as long as that vector is not changed.
  return found == gameModes.end() ? nullptr : &*found;
}

int GameInfo::FameToRank(int fame) const {
  // With 100 fame per rank, 0 and 99 give rank 1, 100 gives 2 and 250 gives 3.
  // GetFameRequiredForLevel goes the other way: rank 3 starts at 200. Dividing as double and
  // rounding down puts negative fame below rank 1, where whole-number division would cut -50 to 0
  // and give 1.
  return static_cast<int>(std::floor(static_cast<double>(fame) / famePerRank)) + 1;
}

// Only lists the rewards; the profile is const and nothing is added to it here.
std::vector<BattleReward> GameInfo::GetMatchRewards(const PlayerProfile& playerProfile,
                                                    const MatchStanding& match) const {
  // Falls evenly with the place: of 8 players the first gets 1, the second 0.875 and the last
  // 0.125. playerCount must not be 0.
  const float share = 1 - static_cast<float>(match.position - 1) / match.playerCount;
  // The floor applies to experience but not to fame. A planned 180 seconds is worth 288 points to
  // the first of 8; the last gets 288 * 0.2, rounded to 58, and 0.125 * 50, rounded to 6 fame.
  const int points = RoundToInt(match.sessionLength * MATCH_XP_PER_SECOND *
                                std::clamp(share, kLeastExperienceShare, 1.0f));
  const Ref<BattlePass> pass = BattlePass::Current();
  std::vector<BattleReward> rewards{{pass, points},
                                    {fameAsset, RoundToInt(share * kFameForWinning)}};
  // Without new points no further level can be reached, so the two basic entries are the whole
  // result.
  if (points <= 0) return rewards;

  // The level comes with a fraction, which the cast below cuts off: 4.7 counts as level 4, since a
  // level begun is not yet reached. The range starts at the last claimed level, not at the level
  // held before the match.
  const float reached = BattlePass::GetLevel(pass->GetPlayerExperience(playerProfile) + points);
  std::ranges::copy(
      pass->GetRewards(pass->GetLastClaimedLevel(playerProfile), static_cast<int>(reached)),
      std::back_inserter(rewards));
  return rewards;
}

}  // namespace game
