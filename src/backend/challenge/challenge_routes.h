#pragma once

#include <map>

#include "backend/challenge/challenge_store.h"
#include "engine/core/json.h"
#include "engine/core/wall_clock.h"

namespace backend {

struct WebRequest;

/// The daily challenge's web API: one race a day, its board, and a prize for each ranked player
/// once the day is over. The player's "token" names the player and is a secret; a refusal is
/// thrown as `HttpRefusal`.
class ChallengeRoutes {
 public:
  ChallengeRoutes(const std::filesystem::path& databaseFile, const engine::WallClock& clock,
                  int trackCount);

  std::string Answer(const WebRequest& request);

  /// The challenge of that day, as "daily-20250602".
  static std::string ChallengeIdOn(engine::DateTime utc);

 private:
  using Json = engine::Json;
  using Segments = std::vector<std::string>;

  struct Route {
    std::string_view name;
    bool isPost;
    size_t arguments;
    Json (ChallengeRoutes::*answer)(const std::string& player, const Segments& arguments);
  };

  std::string Today() const { return ChallengeIdOn(clock.UtcNow()); }
  /// A race token of this player, for today's challenge.
  ChallengeStore::Race OwnRace(const std::string& player, const std::string& token);

  Json DailyChallenge(const std::string& player, const Segments& arguments);
  Json RaceToken(const std::string& player, const Segments& arguments);
  Json Ranking(const std::string& player, const Segments& arguments);
  Json Leaderboard(const std::string& player, const Segments& arguments);
  Json RaceStart(const std::string& player, const Segments& arguments);
  Json RaceEnd(const std::string& player, const Segments& arguments);
  Json ClaimablePrize(const std::string& player, const Segments& arguments);
  Json ClaimPrize(const std::string& player, const Segments& arguments);
  Json UpdateUser(const std::string& player, const Segments& arguments);

  ChallengeStore store;
  const engine::WallClock& clock;
  int trackCount;
};

}  // namespace backend
