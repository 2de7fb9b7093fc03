#pragma once

#include "accounts/events/leaderboard.h"
#include "net/session/connection_status.h"
#include "online/widgets/popup.h"

namespace game {

/// The board of the current race event: the top ten, or forty rows around the player, each kept
/// for a while once fetched.
class LeaderboardMainMenu : public Popup {
 public:
  struct CachedLeaderboard {
    /// Game time of the last reply with rows; below 0 before the first.
    double lastUpdateTime = -1;
    std::vector<LeaderboardItem> items;
  };

  static void Describe(Schema<LeaderboardMainMenu>& schema);

  void OnEnable() override;

  /// Asks for the player's place, then shows the rows around it.
  void Fetch();
  void ShowLeaderboard(bool top);
  /// The player's own row, after the rows that came.
  static void AppendPlayerScore(std::vector<LeaderboardItem>& board, int startPos);
  void UpdateEventInfo();
  void ToggleTop();
  void ClosePopup();
  void ConnectionStatusChanged(net::NetworkConnectionStatus status);

  bool showingTop = false;

 private:
  void OnRows(bool top, int start, int end, std::optional<std::vector<LeaderboardItem>> rows);
  Routine CreateBoardDelayed(bool top);
  Routine CenterOnPlayerAtEndOfFrame();
  CachedLeaderboard& Cache(bool top) { return top ? topLeaderboard : myLeaderboard; }

  Ref<Leaderboard> leaderboard;
  float cacheTime = 20;
  int windowSize = 40;
  Ref<SceneObject> topToggleIcon;
  Ref<Text> titleText;
  Ref<Text> timerText;
  double lastToggleTime = -1;
  CachedLeaderboard myLeaderboard;
  CachedLeaderboard topLeaderboard;
};

/// The player's place on the event's board, as a badge.
class LeaderboardButton : public Component {
 public:
  static void Describe(Schema<LeaderboardButton>& schema);

  void OnUpdate() override;

 private:
  Ref<Text> positionText;
  int playerPosition = -1000;
};

}  // namespace game
