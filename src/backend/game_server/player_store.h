#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/storage/database.h"
#include "engine/core/json.h"

namespace backend {

/// What the game server keeps: boards, and each player's name, public data and profile. A player's
/// id, which is all that a write asks for, is never kept: players are known by its
/// `net::PublicPlayerKey`, and their stored profiles go without it.
class PlayerStore {
 public:
  struct Board {
    std::string_view id;
    bool isDescending;
  };

  struct BoardRow {
    std::string playerKey;
    std::string name;
    int score;
    std::string data;
  };

  explicit PlayerStore(const std::filesystem::path& file);

  void SetName(std::string_view playerId, std::string_view name);
  void SetPublicData(std::string_view playerId, std::string_view data);
  void SetProfile(std::string_view playerId, const engine::Json& profile);
  std::optional<engine::Json> Profile(std::string_view playerId);

  /// Replaces the player's score. Of two equal scores, the one first on the board stands higher.
  void SetScore(std::string_view boardId, std::string_view playerId, int score);
  void ForEachRow(Board board, std::int64_t first, std::int64_t count,
                  const std::function<void(BoardRow)>& onRow);
  /// From 0. A player without a score stands behind everyone.
  int Position(Board board, std::string_view playerId);

 private:
  /// The tables of a file written before players were kept by their keys.
  void MoveOldTables();
  void MoveOldPlayers();
  void MoveOldScores();

  Database database;
};

}  // namespace backend
