#pragma once

#include <functional>

#include "framework/engine_names.h"

namespace engine {
class ScrollView;
}

namespace game {

/// A row of an event's board as the game server sends it.
struct LeaderboardItem {
  static void SavedFields(auto& self, auto field) {
    field("position", self.position);
    field("playerKey", self.playerKey);
    field("name", self.name);
    field("score", self.score);
    field("data", self.data);
  }

  /// From 0.
  int position = 0;
  /// `net::PublicPlayerKey` of the player's id, which the row does not carry.
  std::string playerKey;
  std::string name;
  int score = 0;
  /// The player's public data, as JSON.
  std::string data;
};

/// The rows of a board in a scrolling list, with the local player's own row marked.
class Leaderboard : public Component {
 public:
  using LeaderboardReceived = std::function<void(std::optional<std::vector<LeaderboardItem>>)>;

  static constexpr float kRowHeight = 75;

  static void Describe(Schema<Leaderboard>& schema);

  /// Rows from `startIndex` to `endIndex`, both included; none for a reply without a board.
  static void Fetch(std::string_view leaderboardId, int startIndex, int endIndex, bool descending,
                    LeaderboardReceived callback);
  /// Stores the local player's place in the profile once the server tells it.
  static void FetchPosition(std::string_view leaderboardId, bool descending);

  void Clear();
  void CreateLeaderboard(const std::vector<LeaderboardItem>& board);
  void CenterOnPlayer();
  void ShowTop();

  int RowCount() const;

 private:
  Ref<SceneObject> CreateLeaderboardRow(const LeaderboardItem& item, bool isPlayer);
  void ResizeContent(int rows);
  void CenterScrollOnTarget(UiRect& target);

  Ref<SceneObject> leaderboardRoot;
  Template<> leaderboardItemPrefab;
  Ref<SceneObject> updatingSpinner;
  Ref<engine::ScrollView> scrollRect;
  Color playerColor{1, 0.95f, 0.5f, 1};

  Ref<UiRect> playerElement;
  std::optional<LeaderboardItem> playerItem;
};

}  // namespace game
