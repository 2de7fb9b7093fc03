#pragma once

#include <set>

#include "modes/game_mode_type.h"
#include "modes/match/match_info.h"
#include "net/scene/network_component.h"
#include "net/session/connection_status.h"
#include "racing/match_context.h"

namespace net {
class NetworkScene;
}

namespace game {

class VehicleController;

/// The networked match of a track or an arena: it asks the relay for a session, keeps the session's
/// clock, spawns the local player's car and the local bots as player objects made from their
/// records, keeps the roster, scores, respawns, and counts trophies at the end. Each mode derives
/// from it; a track holds one, the most recent of which is `Instance`.
class GameModeBase : public net::NetworkComponent, public MatchContext {
 public:
  using GameModeType = game::GameModeType;
  using ScoreType = game::ScoreType;

  /// Prefixes the matchmaking key, so that versions never meet.
  static constexpr int networkVersion = 201;

  static void Describe(Schema<GameModeBase>& schema);

  /// Its bot names; some repeat.
  static const std::vector<std::string>& BotNames();
  /// The trophies for a place, from 1.
  static int PositionTrophies(int position, int totalPlayers);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pause) override;

  const MatchInfo& Match() const { return match; }
  MatchInfo& Match() { return match; }

  virtual std::string GetSessionKey();
  virtual void ConnectedToSession(bool connected, const std::vector<net::PlayerId>& players) = 0;
  virtual void SessionReady() = 0;
  virtual void SessionOver() = 0;
  virtual void PlayerJoined(net::PlayerId playerId, Ref<SceneObject> player, bool isNewPlayer) = 0;
  virtual void PlayerLeft(net::PlayerId playerId, Ref<SceneObject> player) = 0;
  virtual bool NeedsOvertime() = 0;
  virtual void OvertimeStarted() = 0;
  virtual int GetBonusTrophyCount(const MatchPlayerInfo& matchPlayer) { return matchPlayer.score; }
  virtual int GetPositionTrophyCount(int position, int totalPlayers) {
    return PositionTrophies(position, totalPlayers);
  }
  virtual void OnBackground() {}
  virtual void OnForeground() {}
  virtual Ref<SceneObject> GetRespawnPoint(net::PlayerId /*playerId*/) { return nullptr; }
  virtual void OnPlayerDestroyed(net::PlayerId /*playerId*/) {}
  /// Out of the match for good, while its record stays on the board and in the results.
  virtual bool IsKnockedOut(net::PlayerId /*playerId*/) const { return false; }
  /// How strongly the rubber band holds a boss to the last human (`VehicleAI`).
  virtual float BossRubberbandIntensity() const;
  /// What a boss's acceleration, top speed and grip are multiplied by.
  virtual float BossStrength() const;
  virtual void DestroyLocalPlayer(net::PlayerId playerId, Vec3 hitDir, Ref<SceneObject> spawnPoint,
                                  bool allowRespawn);

  void AddScore(net::PlayerId playerId, int score);
  void EndSessionAfterDelay(float delay);
  Ref<SceneObject> SpawnPlayer(const MatchInfo::Player& player, Vec3 position, Quat rotation);
  void RespawnLocalPlayer(MatchInfo::Player player, Vec3 position, Quat rotation, float delay);
  /// A player of this peer whose car is gone and comes back after its delay.
  bool IsRespawning(net::PlayerId playerId) const { return respawning.contains(playerId); }
  /// Its car stays gone.
  void CancelRespawn(net::PlayerId playerId) { respawning.erase(playerId); }
  void UpdateCameraTarget();
  void QuitToMenu(std::string_view reason);
  /// The HUD's exit: while the match runs a player who leaves it earns nothing, so it asks first.
  void AskToQuitToMenu();
  void OnPause();
  void OnResume();

  // What cars ask of the match.
  Entrant GetEntrant(net::PlayerId player) const override;
  bool IsCrownThief() const override { return gameModeType == GameModeType::CrownThief; }
  double GetResetPosition(const VehicleController& vehicle) override;
  void Respawn(net::PlayerId player) override;

  static inline Ref<GameModeBase> Instance;

  GameModeType gameModeType = GameModeType::Racing;
  ScoreType scoreType = ScoreType::Race;
  std::string scoreFormat = "N0";
  int minNumPlayers = 1;
  int maxNumPlayers = 4;
  /// Seconds; 0 or less waits for the relay's signal for ever.
  float matchmakeTimeout = 0;
  int sessionLength = 0;
  int joinWindow = 0;
  int maxOvertimeLength = 0;
  Template<> initializerPrefab;
  Ref<engine::Text> pingText;
  Ref<engine::Text> networkStatsText;
  Template<> vehicleExplosion;
  std::vector<Ref<VehicleController>> vehicles;
  bool showPlayerScoreFloaters = true;
  int sessionEndTime = 0;
  bool sessionEndScheduled = false;
  bool sessionActive = true;
  bool sessionReady = false;
  bool overtime = false;
  int overtimeStartTime = 0;
  int smoothPing = 0;
  bool paused = false;

 protected:
  /// Whether this peer has a player of its own yet: none before its first session online.
  static bool HasPlayerId();
  /// Whether a connection that comes up asks the relay for a session.
  virtual bool WantsSession() const { return true; }
  /// Forgets, without telling anyone, what was spawned before the session was joined.
  virtual void DropPlayersSpawnedBeforeSession();
  /// The session-end step at once: overtime if the mode needs it, otherwise the end.
  void EndSessionNow() { SessionOverInternal(); }

  MatchInfo match;

 private:
  void ConnectionStatusChanged(net::NetworkConnectionStatus status);
  void ConnectedToSessionInternal(bool connected, const std::vector<net::PlayerId>& players);
  void SessionReadyInternal(std::int64_t timestamp);
  void SessionOverInternal();
  void PlayerLeftInternal(net::PlayerId playerId, Ref<SceneObject> player);
  void UpdatePing();
  void ShowNetworkStats();
  Routine EndSession(float delay);
  Routine Respawn(MatchInfo::Player player, Vec3 position, Quat rotation, float delay);

  Ref<net::NetworkScene> scene;
  std::set<net::PlayerId> respawning;
  Subscription readySubscription;
  Subscription joinedSubscription;
  Subscription leftSubscription;
  Subscription connectedSubscription;
  Subscription statusSubscription;
};

}  // namespace game
