#include "backend/game_server/player_store.h"

namespace backend {
namespace {

/// Scores times this rise down the board.
std::int64_t Direction(PlayerStore::Board board) { return board.isDescending ? -1 : 1; }

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) : database(file) {
  database.Run(R"(CREATE TABLE IF NOT EXISTS players (
      id TEXT PRIMARY KEY, name TEXT, public_data TEXT, profile BLOB))");
  database.Run(R"(CREATE TABLE IF NOT EXISTS scores (
      entry INTEGER PRIMARY KEY, board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,
      UNIQUE (board, player)))");
}

void PlayerStore::SetName(std::string_view playerId, std::string_view name) {
  database.Run("INSERT INTO players (id, name) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET name = ?2",
               {playerId, name});
}

void PlayerStore::SetPublicData(std::string_view playerId, std::string_view data) {
  database.Run(R"(INSERT INTO players (id, public_data) VALUES (?1, ?2)
                  ON CONFLICT DO UPDATE SET public_data = ?2)",
               {playerId, data});
}

void PlayerStore::SetProfile(std::string_view playerId, const engine::Json& profile) {
  const engine::Bytes document = profile.ToBson();
  database.Run(R"(INSERT INTO players (id, profile) VALUES (?1, ?2)
                  ON CONFLICT DO UPDATE SET profile = ?2)",
               {playerId, engine::ByteView(document)});
}

std::optional<engine::Json> PlayerStore::Profile(std::string_view playerId) {
  std::optional<engine::Json> profile;
  database.Run("SELECT profile FROM players WHERE id = ? AND profile IS NOT NULL", {playerId},
               [&](const Database::Row& row) { profile = engine::Json::FromBson(row.Blob(0)); });
  return profile;
}

void PlayerStore::SetScore(std::string_view boardId, std::string_view playerId, int score) {
  database.Run(R"(INSERT INTO scores (board, player, score) VALUES (?1, ?2, ?3)
                  ON CONFLICT DO UPDATE SET score = ?3)",
               {boardId, playerId, score});
}

void PlayerStore::ForEachRow(Board board, std::int64_t first, std::int64_t count,
                             const std::function<void(BoardRow)>& onRow) {
  database.Run(R"(SELECT player, name, score, public_data
                  FROM (SELECT * FROM scores WHERE board = ?1
                        ORDER BY score * ?2, entry LIMIT ?3 OFFSET ?4)
                  LEFT JOIN players ON id = player ORDER BY score * ?2, entry)",
               {board.id, Direction(board), count, first}, [&](const Database::Row& row) {
                 onRow({row.Text(0), row.Text(1), static_cast<int>(row.Integer(2)), row.Text(3)});
               });
}

int PlayerStore::Position(Board board, std::string_view playerId) {
  int position = 0;
  database.Run(R"(SELECT count(*) FROM scores AS other
                  LEFT JOIN scores AS own ON own.board = ?1 AND own.player = ?2
                  WHERE other.board = ?1 AND (own.entry IS NULL OR
                        (other.score * ?3, other.entry) < (own.score * ?3, own.entry)))",
               {board.id, playerId, Direction(board)},
               [&](const Database::Row& row) { position = static_cast<int>(row.Integer(0)); });
  return position;
}

}  // namespace backend
