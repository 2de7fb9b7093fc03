/*
 * Keeps players and scores in two SQLite tables, joined by a key that is derived from the player's
 * id. Each setter creates the row it needs or changes just its own column, so the calls may come
 * in any order. Boards are sorted when read, by score in the direction asked for and then by entry
 * number; ForEachRow and Position must use the same order, or a player's position would not match
 * the row shown. Opening a file that still has the older tables first moves them over in one
 * transaction.
 */
#include "backend/game_server/player_store.h"

#include "engine/core/log.h"
#include "net/wire/public_player_key.h"

namespace backend {
namespace {

constexpr std::string_view kStoredPlayerId = "PlayerId";

/// Scores times this rise down the board.
std::int64_t Direction(PlayerStore::Board board) { return board.isDescending ? -1 : 1; }

/// Players are kept by the key that the boards show: the file gives nobody a way to write as them.
std::string Key(std::string_view playerId) { return net::PublicPlayerKey(playerId); }

/// A profile as kept: without the id, which the one who fetches it knows already.
engine::Bytes StoredProfile(engine::Json profile) {
  if (profile.IsObject()) profile.Remove(kStoredPlayerId);
  return profile.ToBson();
}

/// Runs the statements between its making and `Commit` as one, or not at all.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, so no other connection can write between the
  // reads of a transaction and its own writes.
  explicit Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    if (!isOpen) return;
    // An exception that left a destructor would end the program, so a failed rollback is only
    // logged.
    try {
      database.Run("ROLLBACK");
    } catch (const DatabaseError& error) {
      // SQLite has rolled back on its own, as after a full disk.
      engine::log::Warning("Game server: {}", error.what());
    }
  }

  void Commit() {
    database.Run("COMMIT");
    // Set after the COMMIT has succeeded; if it throws, the destructor still rolls back.
    isOpen = false;
  }

 private:
  Database& database;
  bool isOpen = true;
};

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) : database(file) {
  database.Run(R"(CREATE TABLE IF NOT EXISTS game_players (
      key TEXT PRIMARY KEY, name TEXT, public_data TEXT, profile BLOB))");
  // The entry number is given by SQLite when a player first gets on a board, and it settles ties.
  // The UNIQUE pair is what makes SetScore's ON CONFLICT find the old score.
  database.Run(R"(CREATE TABLE IF NOT EXISTS game_scores (
      entry INTEGER PRIMARY KEY, board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,
      UNIQUE (board, player)))");
  MoveOldTables();
}

void PlayerStore::MoveOldTables() {
  Transaction transaction(database);
  bool hasOldTables = false;
  database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'players'", {},
               [&](const Database::Row&) { hasOldTables = true; });
  // Returning here rolls back a transaction that has written nothing.
  if (!hasOldTables) return;
  MoveOldPlayers();
  MoveOldScores();
  // What is dropped is overwritten, so the file keeps no id.
  database.Run("PRAGMA secure_delete = ON");
  database.Run("DROP TABLE scores");
  // The players table is the sign that a move is due. It goes in the same transaction as the
  // copying, so a failure midway leaves the old tables whole and the next opening starts over.
  database.Run("DROP TABLE players");
  transaction.Commit();
  engine::log::Info("Game server: players are kept by their keys now");
}

void PlayerStore::MoveOldPlayers() {
  struct OldPlayer {
    std::string id, name, data;
    std::optional<engine::Bytes> profile;
  };
  // All rows are read into memory first, so no query is still running over the old table while the
  // inserts run.
  std::vector<OldPlayer> players;
  database.Run("SELECT id, name, public_data, profile, profile IS NULL FROM players", {},
               [&](const Database::Row& row) {
                 OldPlayer& player = players.emplace_back(row.Text(0), row.Text(1), row.Text(2));
                 // The fifth column tells a missing profile from an empty one.
                 if (row.Integer(4) == 0) {
                   const engine::ByteView blob = row.Blob(3);
                   player.profile.emplace(blob.begin(), blob.end());
                 }
               });
  for (OldPlayer& player : players) {
    if (player.profile) {
      try {
        // If the parsing throws, nothing has been assigned, and the bytes as read are stored
        // below.
        player.profile = StoredProfile(engine::Json::FromBson(*player.profile));
      } catch (const engine::JsonError& error) {
        engine::log::Warning("Game server: kept a profile that it cannot read: {}", error.what());
      }
    }
    const std::string key = Key(player.id);
    database.Run("INSERT OR IGNORE INTO game_players (key, name, public_data) VALUES (?, ?, ?)",
                 {key, player.name, player.data});
    // Written on its own, so that a player without a profile keeps NULL there, which Profile
    // skips.
    if (player.profile) {
      database.Run("UPDATE game_players SET profile = ? WHERE key = ?",
                   {engine::ByteView(*player.profile), key});
    }
  }
}

void PlayerStore::MoveOldScores() {
  struct OldScore {
    std::int64_t entry;
    std::string board, player;
    std::int64_t score;
  };
  std::vector<OldScore> scores;
  database.Run("SELECT entry, board, player, score FROM scores", {}, [&](const Database::Row& row) {
    scores.push_back({row.Integer(0), row.Text(1), row.Text(2), row.Integer(3)});
  });
  // The entries keep their numbers, which order equal scores.
  for (const OldScore& score : scores) {
    // No columns are named, so the values must follow the order in which the constructor declares
    // them.
    database.Run("INSERT OR IGNORE INTO game_scores VALUES (?, ?, ?, ?)",
                 {score.entry, score.board, Key(score.player), score.score});
  }
}

// Adds the player if unseen; otherwise the public data and profile stay as they are. The numbered
// parameters let one bound value serve both the insert and the update.
void PlayerStore::SetName(std::string_view playerId, std::string_view name) {
  database.Run(
      "INSERT INTO game_players (key, name) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET name = ?2",
      {Key(playerId), name});
}

void PlayerStore::SetPublicData(std::string_view playerId, std::string_view data) {
  database.Run(R"(INSERT INTO game_players (key, public_data) VALUES (?1, ?2)
                  ON CONFLICT DO UPDATE SET public_data = ?2)",
               {Key(playerId), data});
}

void PlayerStore::SetProfile(std::string_view playerId, const engine::Json& profile) {
  // Needs a name of its own, because the ByteView passed below does not own the bytes.
  const engine::Bytes document = StoredProfile(profile);
  database.Run(R"(INSERT INTO game_players (key, profile) VALUES (?1, ?2)
                  ON CONFLICT DO UPDATE SET profile = ?2)",
               {Key(playerId), engine::ByteView(document)});
}

// Empty both for an unknown player and for one that has no profile yet. What comes back lacks the
// PlayerId member.
std::optional<engine::Json> PlayerStore::Profile(std::string_view playerId) {
  std::optional<engine::Json> profile;
  database.Run("SELECT profile FROM game_players WHERE key = ? AND profile IS NOT NULL",
               {Key(playerId)},
               [&](const Database::Row& row) { profile = engine::Json::FromBson(row.Blob(0)); });
  return profile;
}

// The new score counts even when it is worse. An update keeps the entry number: if A joined before
// B and both stand at 50, A is higher, even if A reached 50 later.
void PlayerStore::SetScore(std::string_view boardId, std::string_view playerId, int score) {
  database.Run(R"(INSERT INTO game_scores (board, player, score) VALUES (?1, ?2, ?3)
                  ON CONFLICT DO UPDATE SET score = ?3)",
               {boardId, Key(playerId), score});
}

void PlayerStore::ForEachRow(Board board, std::int64_t first, std::int64_t count,
                             const std::function<void(BoardRow)>& onRow) {
  // The inner query cuts out the page before names are looked up, and the outer one sorts again
  // because a join promises no order. The LEFT JOIN keeps scores of players who have set no name
  // or data. SQLite reads a negative LIMIT as no limit, so count must be 0 or more, as ReadBoard
  // ensures.
  database.Run(R"(SELECT player, name, score, public_data
                  FROM (SELECT * FROM game_scores WHERE board = ?1
                        ORDER BY score * ?2, entry LIMIT ?3 OFFSET ?4)
                  LEFT JOIN game_players ON key = player ORDER BY score * ?2, entry)",
               {board.id, Direction(board), count, first}, [&](const Database::Row& row) {
                 onRow({row.Text(0), row.Text(1), static_cast<int>(row.Integer(2)), row.Text(3)});
               });
}

int PlayerStore::Position(Board board, std::string_view playerId) {
  int position = 0;
  // Counts the rows that stand strictly before the player's own. Take a descending board with 30,
  // 20 and 20: the scores become -30, -20 and -20, and the later of the two 20s has two rows
  // before it, so its position is 2. Without a score of its own, own.entry is NULL and every row
  // of the board counts. UNIQUE allows one own row at most, so the join does not multiply the
  // count.
  database.Run(R"(SELECT count(*) FROM game_scores AS other
                  LEFT JOIN game_scores AS own ON own.board = ?1 AND own.player = ?2
                  WHERE other.board = ?1 AND (own.entry IS NULL OR
                        (other.score * ?3, other.entry) < (own.score * ?3, own.entry)))",
               {board.id, Key(playerId), Direction(board)},
               [&](const Database::Row& row) { position = static_cast<int>(row.Integer(0)); });
  return position;
}

}  // namespace backend
