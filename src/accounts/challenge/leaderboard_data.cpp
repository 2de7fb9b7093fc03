/*
 * Parses the challenge API's replies into plain structs and describes and grants the rewards of
 * its tiers. The readers share one path: `ObjectOf` rejects text that is not a JSON object, then
 * small helpers pull out each member and fall back to a default when it is missing or of the wrong
 * kind. An empty optional therefore means an unusable reply, while a defaulted field is left for
 * the caller to judge. The tiers and rewards are filled from content through their schemas, and
 * claiming a reward adds to the player's currencies.
 */
#include "accounts/challenge/leaderboard_data.h"

#include "engine/content/schema.h"
#include "framework/player/player_controller.h"

namespace game {
namespace {

// Broken text and valid JSON of another kind, such as an array, end the same way: with nothing,
// and without an exception for a parse error.
std::optional<Json> ObjectOf(std::string_view text) {
  try {
    Json json = Json::Parse(text);
    if (json.IsObject()) return json;
  } catch (const engine::JsonError&) {
  }
  return std::nullopt;
}

int IntOf(const Json& json, std::string_view key, int fallback = 0) {
  const Json& member = json[key];
  if (!member.IsNumber()) return fallback;
  const double value = member.AsDouble();
  // The range is tested before the cast, which would be undefined for a double outside it. 3.9
  // gives 3, while 3000000000 gives the fallback.
  return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : fallback;
}

float FloatOf(const Json& json, std::string_view key) {
  const Json& member = json[key];
  return member.IsNumber() ? member.AsFloat() : 0;
}

std::string TextOf(const Json& json, std::string_view key) {
  const Json& member = json[key];
  return member.IsString() ? member.AsString() : std::string();
}

}  // namespace

// A missing id reads as empty and a missing index as 0, both of which `OnRaceDataRetrieved` turns
// down.
std::optional<RaceInfoLeaderboard> ReadRaceInfo(std::string_view text) {
  const std::optional<Json> json = ObjectOf(text);
  if (!json) return std::nullopt;
  return RaceInfoLeaderboard{TextOf(*json, "id"), IntOf(*json, "index"),
                             FloatOf(*json, "timeLeft")};
}

std::optional<RaceToken> ReadRaceToken(std::string_view text) {
  const std::optional<Json> json = ObjectOf(text);
  if (!json) return std::nullopt;
  return RaceToken{TextOf(*json, "token")};
}

std::optional<RaceRanking> ReadRaceRanking(std::string_view text) {
  const std::optional<Json> json = ObjectOf(text);
  if (!json) return std::nullopt;
  return RaceRanking{IntOf(*json, "ranking"), FloatOf(*json, "score")};
}

std::optional<LeaderBoardData> ReadLeaderBoard(std::string_view text) {
  const std::optional<Json> json = ObjectOf(text);
  if (!json) return std::nullopt;
  LeaderBoardData board;
  const Json& entries = (*json)["leaderBoardEntries"];
  // A missing list counts as an empty board, not as a failed reply.
  if (!entries.IsArray()) return board;
  for (const Json& entry : entries.AsArray()) {
    // One malformed entry is skipped without losing the others, which keep their order.
    if (!entry.IsObject()) continue;
    LeaderboardItemNew item;
    item.player.nick = TextOf(entry["player"], "nick");
    item.player.position = TextOf(entry["player"], "position");
    item.score = FloatOf(entry, "score");
    item.race_key = TextOf(entry, "race_key");
    board.leaderBoardEntries.push_back(std::move(item));
  }
  return board;
}

std::optional<ClaimablePrize> ReadClaimablePrize(std::string_view text) {
  const std::optional<Json> json = ObjectOf(text);
  if (!json) return std::nullopt;
  // The values follow the struct's member order. Position and id are both ints, so swapping them
  // would still compile.
  return ClaimablePrize{IntOf(*json, "position"), IntOf(*json, "id"), TextOf(*json, "race_key")};
}

std::optional<ClaimStatus> ReadClaimStatus(std::string_view text) {
  const std::optional<Json> json = ObjectOf(text);
  // "status" is checked here because a default would otherwise look like the server's answer.
  if (!json || !(*json)["status"].IsNumber()) return std::nullopt;
  // The fallback is -1, so a number too large for an int counts as a refusal and not as an
  // approval.
  return ClaimStatus{IntOf(*json, "status", -1)};
}

void RaceRankRange::Describe(engine::Schema<RaceRankRange>& schema) {
  schema.Field("MinRanking", &RaceRankRange::MinRanking);
  schema.Field("MaxRanking", &RaceRankRange::MaxRanking);
}

void LeaderBoardRewardEntry::Describe(Schema<LeaderBoardRewardEntry>& schema) {
  schema.Field("myRewardType", &LeaderBoardRewardEntry::myRewardType);
  schema.Field("rewardName", &LeaderBoardRewardEntry::rewardName);
  schema.Field("rewardNameLocalized", &LeaderBoardRewardEntry::rewardNameLocalized);
}

void LeaderboardRewardWrapper::Describe(engine::Schema<LeaderboardRewardWrapper>& schema) {
  schema.Field("RewardAmount", &LeaderboardRewardWrapper::RewardAmount);
  schema.Required("MyReward", &LeaderboardRewardWrapper::MyReward);
}

void LeaderboardRewardWrapper::Claim() const {
  using enum LeaderBoardRewardEntry::LeaderboardRewardType;
  // An entry without a reward asset grants nothing.
  if (!MyReward) return;
  PlayerController& player = *PlayerController::instance;
  switch (MyReward->MyRewardType()) {
    case Gems:
      player.AddCurrency(CurrencyType::Gems, RewardAmount);
      break;
    // League points are held by the player under the currency named `PrestigePoints`.
    case LeaguePoints:
      player.AddCurrency(CurrencyType::PrestigePoints, RewardAmount);
      break;
    case RacingPoints:
      player.AddCurrency(CurrencyType::RacingPoints, RewardAmount);
      break;
    case Cash:
    case Car:
    case CarSkin:
    case Booster:
      break;
  }
}

// `rankRange` decides which ranks get `myRewards`; the controller takes the first tier that fits.
void LeaderboardRewardCollection::Describe(Schema<LeaderboardRewardCollection>& schema) {
  schema.Field("CollectionName", &LeaderboardRewardCollection::CollectionName);
  schema.Field("CollectionNameLocalized", &LeaderboardRewardCollection::CollectionNameLocalized);
  schema.Field("rankRange", &LeaderboardRewardCollection::rankRange);
  schema.Field("myRewards", &LeaderboardRewardCollection::myRewards);
}

}  // namespace game
