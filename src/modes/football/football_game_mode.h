#pragma once

#include <map>

#include "modes/game_mode_base.h"
#include "racing/controls/control_switch.h"

namespace game {

/// Two teams by the parity of the player id, even for Red and odd for Blue, push one ball into each
/// other's goal. Each peer counts the goals of its own player and sends them; the round lasts until
/// the relay's session-ready signal, and then the lobby shows the final list, whose button plays
/// another round.
class FootballGameMode : public GameModeBase {
 public:
  struct PlayerStats {
    net::PlayerId playerId = 0;
    int goals = 0;
    int ownGoals = 0;
    std::string name;
    Ref<SceneObject> leaderboardItem;

    int Net() const { return goals - ownGoals; }
  };

  static void Describe(Schema<FootballGameMode>& schema);

  static int GetPlayerTeam(net::PlayerId playerId) { return playerId & 1; }
  static std::string GetTeamName(int team) { return team == 0 ? "Red" : "Blue"; }
  static std::string FormatResultValue(int result);
  static std::string FormatResultText(int pos, net::PlayerId player, const std::string& playerName,
                                      const std::string& result);
  /// "04:59": the minutes and seconds of a count of seconds, none below zero.
  static std::string FormatClock(int seconds);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;
  void ConnectedToSession(bool connected, const std::vector<net::PlayerId>& players) override;
  void SessionReady() override;
  void SessionOver() override {}
  void PlayerJoined(net::PlayerId playerId, Ref<SceneObject> player, bool isNewPlayer) override;
  void PlayerLeft(net::PlayerId playerId, Ref<SceneObject> player) override;
  bool NeedsOvertime() override { return false; }
  /// A car that lies on its side goes back to its team's spot, as after a goal, but at once.
  void Respawn(net::PlayerId player) override;
  void OvertimeStarted() override {}

  PlayerStats& GetPlayerStats(net::PlayerId playerId);
  PlayerStats& LocalPlayerStats();
  int GetTeamScore(int team) const;
  /// On the peer that simulates the ball: a goal into the goal of `goalTeam`.
  void AddGoal(net::PlayerId playerId, int goalTeam);
  void SpawnBall(Vec3 position);
  void ShowMessage(const std::string& text, float duration = kMessageSeconds) override;
  bool GetSpawnPoint(Vec3& position, Quat& rotation) const;
  void MoveLocalPlayerToSpawnPoint();
  void OkButtonClicked();
  void UpdateSessionResults();
  const std::map<net::PlayerId, PlayerStats>& AllPlayerStats() const { return playerStats; }

  static constexpr float kMessageSeconds = 1.5f;
  static inline Ref<FootballGameMode> Instance;

  Ref<Text> scoreText;
  Ref<Text> messageText;
  Ref<Text> resultText;
  Ref<Text> timerText;
  Ref<Text> countdownText;
  /// The ball, a networked object with a `Football`.
  Template<> tagObject;
  Ref<SceneObject> lobbyRoot;
  Ref<SceneObject> leaderboard;
  Template<> leaderboardItem;
  Ref<SceneObject> okButton;
  /// In the lobby while it lists the player alone: why nobody else is there yet.
  Ref<SceneObject> aloneNote;
  /// The lobby's line about the round: how long it has to go, and once it is over how it ended.
  Ref<Text> roundText;
  /// The lobby's line on the teams, which names the player's own.
  Ref<Text> teamsText;
  /// The paint of each team's cars, Red's then Blue's: everyone drives the same car.
  std::vector<Color> teamColors;
  /// Session-clock seconds; 0 for none.
  int roundStartTime = 0;

 protected:
  /// A link that comes back mid-round must not ask for a second ball and a second car.
  bool WantsSession() const override { return !joinedSession; }

 private:
  Ref<VehicleController> LocalVehicle() const;
  void PaintForTeam(net::PlayerId playerId, SceneObject& car) const;
  void SetLocalCarHeld(bool held);
  void UpdateTimer();
  /// "Round over: Blue wins 2 - 1, well played!" for a player of Blue.
  std::string FinalScoreLine() const;
  void UpdateRoundStart();
  void UpdateCameras();
  void ShowLobby(float delay);
  void SetLobbyShown(bool shown);
  Routine ShowLobbyAfter(float delay);
  Routine AnimateShowMessage(std::string text, float duration);

  std::map<net::PlayerId, PlayerStats> playerStats;
  bool joinedSession = false;
  bool cameraTurned = false;
  ControlSwitch::ControlSceheme previousScheme = ControlSwitch::ControlSceheme::LeftRight;
  Vec3 messageScale{1};
};

}  // namespace game
