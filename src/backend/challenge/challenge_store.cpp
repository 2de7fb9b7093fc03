/*
 * Stores the daily challenge's players, races and prizes in SQLite. A player has one race row per
 * challenge, found by its token, and its best time stays NULL until a race is finished; rows
 * without a time are left out of boards, ranks and prizes. SettleBefore turns the times of past
 * challenges into prize rows, which UnclaimedPrizeOf offers and Claim marks as taken.
 */
#include "backend/challenge/challenge_store.h"

#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"

namespace backend {

ChallengeStore::ChallengeStore(const std::filesystem::path& file) : database(file) {
  database.Run("CREATE TABLE IF NOT EXISTS challenge_players (player TEXT PRIMARY KEY, nick TEXT)");
  // The UNIQUE pair holds a player to one token and one best time per challenge.
  database.Run(R"(CREATE TABLE IF NOT EXISTS challenge_races (
      token TEXT PRIMARY KEY, player TEXT NOT NULL, challenge TEXT NOT NULL,
      started INTEGER NOT NULL DEFAULT 0, best INTEGER, UNIQUE (player, challenge)))");
  database.Run(R"(CREATE TABLE IF NOT EXISTS challenge_prizes (
      id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, challenge TEXT NOT NULL,
      position INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0, UNIQUE (player, challenge)))");
  // Lists the challenges whose prizes have been handed out, so that SettleBefore passes over them.
  database.Run("CREATE TABLE IF NOT EXISTS challenge_settled (challenge TEXT PRIMARY KEY)");
}

void ChallengeStore::MeetPlayer(Text player, Text nick) {
  database.Run("INSERT OR IGNORE INTO challenge_players VALUES (?, ?)", {player, nick});
}

void ChallengeStore::SetNick(Text player, Text nick) {
  database.Run("UPDATE challenge_players SET nick = ? WHERE player = ?", {nick, player});
}

std::string ChallengeStore::RaceToken(Text player, Text challenge) {
  std::string token;
  const auto take = [&](const Database::Row& row) { token = row.Text(0); };
  database.Run("SELECT token FROM challenge_races WHERE player = ? AND challenge = ?",
               {player, challenge}, take);
  // Asking again on the same day returns the same token, so a race under way is not lost.
  if (!token.empty()) return token;
  token = platform::ToHex(platform::SecureRandomBytes(16));
  database.Run("INSERT INTO challenge_races (token, player, challenge) VALUES (?, ?, ?)",
               {token, player, challenge});
  return token;
}

std::optional<ChallengeStore::Race> ChallengeStore::RaceOf(Text token) {
  std::optional<Race> race;
  // The fifth column tells a missing time apart from a stored number.
  database.Run(
      "SELECT player, challenge, started, best, best IS NULL FROM challenge_races "
      "WHERE token = ?",
      {token}, [&](const Database::Row& row) {
        race = Race{row.Text(0), row.Text(1), row.Integer(2) != 0, std::nullopt};
        if (row.Integer(4) == 0) race->best = row.Integer(3);
      });
  return race;
}

void ChallengeStore::StartRace(Text token) {
  database.Run("UPDATE challenge_races SET started = 1 WHERE token = ?", {token});
}

void ChallengeStore::EndRace(Text token, std::int64_t time) {
  // SQLite's two-argument MIN is NULL if either argument is, so COALESCE puts the new time in
  // place of a missing one. After that the lower stays: 834567 is kept when 840000 arrives.
  database.Run("UPDATE challenge_races SET best = MIN(COALESCE(best, ?), ?) WHERE token = ?",
               {time, time, token});
}

std::vector<ChallengeStore::Row> ChallengeStore::Board(Text challenge, int limit) {
  std::vector<Row> rows;
  database.Run(R"(SELECT p.nick, r.best FROM challenge_races r
                  JOIN challenge_players p ON p.player = r.player
                  WHERE r.challenge = ? AND r.best IS NOT NULL ORDER BY r.best, r.rowid LIMIT ?)",
               {challenge, std::int64_t{limit}},
               [&](const Database::Row& row) { rows.push_back({row.Text(0), row.Integer(1)}); });
  return rows;
}

std::optional<std::int64_t> ChallengeStore::BestOf(Text player, Text challenge) {
  std::optional<std::int64_t> best;
  database.Run(
      "SELECT best FROM challenge_races WHERE player = ? AND challenge = ? AND best IS NOT NULL",
      {player, challenge}, [&](const Database::Row& row) { best = row.Integer(0); });
  return best;
}

std::optional<std::int64_t> ChallengeStore::RankOf(Text player, Text challenge) {
  const std::optional<std::int64_t> best = BestOf(player, challenge);
  if (!best) return std::nullopt;
  // Counts only strictly faster times, so ties share a rank: with 10, 10 and 12, the last has two
  // faster and ranks 3.
  std::int64_t faster = 0;
  database.Run(
      "SELECT COUNT(*) FROM challenge_races WHERE challenge = ? AND best IS NOT NULL AND best < ?",
      {challenge, *best}, [&](const Database::Row& row) { faster = row.Integer(0); });
  return faster + 1;
}

void ChallengeStore::SettleBefore(Text today) {
  std::vector<std::string> due;
  // The ids are compared as text, which works because they sort by date. A challenge that nobody
  // finished is not selected and needs no settling.
  database.Run(R"(SELECT DISTINCT challenge FROM challenge_races
                  WHERE challenge < ? AND best IS NOT NULL
                  AND challenge NOT IN (SELECT challenge FROM challenge_settled))",
               {today}, [&](const Database::Row& row) { due.push_back(row.Text(0)); });
  // The list is complete before any row is written, so the query does not run over tables that are
  // changing.
  for (const std::string& challenge : due) {
    // Each player with a time gets a prize, at the position that RankOf would give. If the
    // challenge is settled again after an interruption, the UNIQUE pair keeps the existing prizes
    // and their claimed state.
    database.Run(R"(INSERT OR IGNORE INTO challenge_prizes (player, challenge, position)
                    SELECT r.player, r.challenge,
                      1 + (SELECT COUNT(*) FROM challenge_races f WHERE f.challenge = r.challenge
                           AND f.best IS NOT NULL AND f.best < r.best)
                    FROM challenge_races r WHERE r.challenge = ? AND r.best IS NOT NULL)",
                 {challenge});
    // Marked last, so that a failure while prizes are inserted leaves the challenge due for the
    // next call.
    database.Run("INSERT OR IGNORE INTO challenge_settled VALUES (?)", {challenge});
  }
}

std::optional<ChallengeStore::Prize> ChallengeStore::UnclaimedPrizeOf(Text player) {
  std::optional<Prize> prize;
  database.Run(
      "SELECT id, position FROM challenge_prizes WHERE player = ? AND claimed = 0 "
      "ORDER BY challenge DESC LIMIT 1",
      {player}, [&](const Database::Row& row) {
        prize = Prize{row.Integer(0), std::string(player), row.Integer(1), false};
      });
  return prize;
}

bool ChallengeStore::Claim(std::int64_t prizeId, Text player) {
  bool claimed = false;
  database.Run(
      "UPDATE challenge_prizes SET claimed = 1 WHERE id = ? AND player = ? AND claimed = 0 "
      "RETURNING id",
      {prizeId, player}, [&](const Database::Row&) { claimed = true; });
  return claimed;
}

}  // namespace backend
