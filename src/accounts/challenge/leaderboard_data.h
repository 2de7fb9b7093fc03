#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/engine_names.h"

namespace game {

// The replies of the game web API. A field that is missing, or of another kind, keeps its default.

struct RaceInfoLeaderboard {
  std::string id;
  /// Of today's track in the collection, from 1.
  int index = 0;
  float timeLeft = 0;
};

struct RaceToken {
  std::string token;
};

struct RaceRanking {
  /// -1 while the player has no time.
  int ranking = 0;
  float score = 0;
};

struct LeaderBoardPlayer {
  LeaderBoardPlayer() = default;
  LeaderBoardPlayer(std::string nickname, std::string pos = "noPosGiven")
      : nick(std::move(nickname)), position(std::move(pos)) {}

  std::string nick;
  /// Carried and never read.
  std::string position;
};

struct LeaderboardItemNew {
  LeaderboardItemNew() = default;
  LeaderboardItemNew(std::string Nickname, float Time, std::string Race_key = "empty")
      : player(std::move(Nickname)), score(Time), race_key(std::move(Race_key)) {}

  LeaderBoardPlayer player;
  float score = 0;
  std::string race_key;
};

struct LeaderBoardData {
  std::vector<LeaderboardItemNew> leaderBoardEntries;
};

struct ClaimablePrize {
  int position = 0;
  int id = 0;
  std::string race_key;

  /// An id or position of -1 means that there is nothing to claim.
  bool IsPrize() const { return id != -1 && position != -1; }
};

struct ClaimStatus {
  /// -1 for a refusal.
  int status = 0;
};

/// Each reads a reply, or gives nothing for a text that is not a JSON object.
std::optional<RaceInfoLeaderboard> ReadRaceInfo(std::string_view json);
std::optional<RaceToken> ReadRaceToken(std::string_view json);
std::optional<RaceRanking> ReadRaceRanking(std::string_view json);
std::optional<LeaderBoardData> ReadLeaderBoard(std::string_view json);
std::optional<ClaimablePrize> ReadClaimablePrize(std::string_view json);
/// Also nothing without "status": a claim is approved only when the server says so.
std::optional<ClaimStatus> ReadClaimStatus(std::string_view json);

// The challenge's reward tiers.

/// The ranks of a tier: `MaxRanking` is its best (smallest) and `MinRanking` its worst.
struct RaceRankRange {
  static void Describe(engine::Schema<RaceRankRange>& schema);

  RaceRankRange() = default;
  RaceRankRange(int minRank, int maxRank) : MinRanking(minRank), MaxRanking(maxRank) {}
  auto operator<=>(const RaceRankRange&) const = default;

  int MinRanking = 0;
  int MaxRanking = 0;
};

/// One kind of reward.
class LeaderBoardRewardEntry : public Asset {
 public:
  /// Indexes the icons of the challenge's `IconCollection`.
  enum class LeaderboardRewardType {
    Gems,
    LeaguePoints,
    RacingPoints,
    Cash,
    Car,
    CarSkin,
    Booster
  };

  static void Describe(Schema<LeaderBoardRewardEntry>& schema);

  LeaderboardRewardType MyRewardType() const { return myRewardType; }
  std::string RewardName() const { return rewardNameLocalized.Text(); }

  LeaderboardRewardType myRewardType = LeaderboardRewardType::Gems;
  std::string rewardName;
  Term rewardNameLocalized;
};

struct LeaderboardRewardWrapper {
  static void Describe(engine::Schema<LeaderboardRewardWrapper>& schema);

  /// Grants the reward; every call grants it again.
  void Claim() const;

  int RewardAmount = 0;
  Ref<LeaderBoardRewardEntry> MyReward;
};

/// The rewards of a range of final ranks.
class LeaderboardRewardCollection : public Asset {
 public:
  static void Describe(Schema<LeaderboardRewardCollection>& schema);

  int MinRanking() const { return rankRange.MinRanking; }
  int MaxRanking() const { return rankRange.MaxRanking; }
  const std::vector<LeaderboardRewardWrapper>& MyRewards() const { return myRewards; }

  std::string CollectionName;
  Term CollectionNameLocalized;
  RaceRankRange rankRange;
  std::vector<LeaderboardRewardWrapper> myRewards;
};

}  // namespace game
