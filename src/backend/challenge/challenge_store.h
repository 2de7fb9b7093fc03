#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/storage/database.h"

namespace backend {

/// The daily challenge's tables. A player is known by the hash of the text that the game sends as
/// its token, which is a secret. Times are kept in ten-thousandths of a second.
class ChallengeStore {
 public:
  using Text = std::string_view;

  struct Race {
    std::string player;
    std::string challenge;
    bool started = false;
    std::optional<std::int64_t> best;
  };

  struct Row {
    std::string nick;
    std::int64_t time;
  };

  struct Prize {
    std::int64_t id;
    std::string player;
    std::int64_t position;
    bool claimed;
  };

  explicit ChallengeStore(const std::filesystem::path& file);

  /// Creates the player, with `nick`, when unseen.
  void MeetPlayer(Text player, Text nick);
  void SetNick(Text player, Text nick);

  /// The player's race token for the challenge, made on the first call.
  std::string RaceToken(Text player, Text challenge);
  std::optional<Race> RaceOf(Text token);
  void StartRace(Text token);
  /// Keeps the lower of the two times.
  void EndRace(Text token, std::int64_t time);

  /// Fastest first; a rank is 1 plus the number of strictly faster times.
  std::vector<Row> Board(Text challenge, int limit);
  std::optional<std::int64_t> RankOf(Text player, Text challenge);
  std::optional<std::int64_t> BestOf(Text player, Text challenge);

  /// Gives every ranked player of each challenge before `today` its prize, once.
  void SettleBefore(Text today);
  /// The player's latest prize that has not been claimed.
  std::optional<Prize> UnclaimedPrizeOf(Text player);
  /// True only for the first claim by the prize's owner.
  bool Claim(std::int64_t prizeId, Text player);

 private:
  Database database;
};

}  // namespace backend
