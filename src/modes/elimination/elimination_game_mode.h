#pragma once

#include <map>
#include <set>

#include "framework/util/modifiable_stat.h"
#include "modes/arena/arena_game_mode.h"

namespace game {

class EliminationCheckpoint;

/// A race along a chain of checkpoints in which players drop out one by one until one is left.
/// Each peer scores the players it drives by how far along the chain they are, and eliminates only
/// those: by the checkpoints, the last to reach one; by distance, those that the cloud behind the
/// field swallows. The last one alive wins, and the result screen leads to a new match.
///
/// Each peer tells the others, beside the scores, the moment of the race at which its cars last
/// went through an arch, so that all of them judge an arch from the same moments, also when two
/// cars reach it side by side.
class EliminationGameMode : public ArenaGameMode {
 public:
  enum class EliminationMode { Checkpoints, Distance, Timer, Count };
  enum class State { Waiting, Countdown, Racing, GameOver };

  static void Describe(Schema<EliminationGameMode>& schema);
  /// Minutes, seconds and hundredths: 01:05.07.
  static std::string FormatRaceClock(float seconds);

  void OnCreate() override;
  void OnUpdate() override;

  std::string GetSessionKey() override;
  void ConnectedToSession(bool connected, const std::vector<net::PlayerId>& players) override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;
  void SessionReady() override;
  void SessionOver() override;
  bool NeedsOvertime() override { return false; }
  void OvertimeStarted() override { ShowMessage("Overtime!"); }
  void OnPlayerDestroyed(net::PlayerId playerId) override;
  /// Once the race is on, a player put out of it, or another peer's whose car is gone.
  bool IsKnockedOut(net::PlayerId playerId) const override;

  /// The player objects that are still there.
  std::vector<Ref<SceneObject>> PlayersAlive() const;
  /// Those of the match not yet put out, with the cars that are waiting to come back after a fall.
  int PlayersInRace() const;
  const std::vector<MatchInfo::Player>& MatchPlayersAlive() const { return matchPlayersAlive; }
  State GetState() const { return state; }
  /// Seconds since "GO!"; the countdown's seconds left before it.
  float RaceTime() const { return raceTimer; }
  /// Seconds since "GO!" at this moment, also within a physics step; 0 before it.
  float PassageTime() const;
  /// A car driven here has just gone through the arch.
  void OnLocalPassage(EliminationCheckpoint& arch, net::PlayerId playerId);
  void EliminatePlayer(net::PlayerId playerId);
  void UpdateMatchPlayersAlive();
  void UpdatePlayerScores();
  Ref<EliminationCheckpoint> GetNextCheckpoint(const VehicleController& vehicle) const;
  Ref<EliminationCheckpoint> GetPreviousCheckpoint(const VehicleController& vehicle) const;
  void AddBot();
  /// The scene's switch between bots and other players; the scene starts again.
  void ToggleBotMode();

  static inline Ref<EliminationGameMode> Instance;

  Template<> distanceEliminationPrefab;
  /// Shown while the match waits for its players, with the way to race the bots instead.
  Ref<SceneObject> waitingPanel;
  /// The switch between bots and other players beside the clock. Hidden while someone else races
  /// with us, since it starts the scene again and would leave them to finish alone.
  Ref<SceneObject> botSwitch;
  /// On the waiting panel: what the race is about.
  Ref<engine::Text> ruleText;
  std::vector<Ref<EliminationCheckpoint>> checkpoints;
  EliminationMode eliminationMode = EliminationMode::Checkpoints;

 protected:
  void StartMode() override;
  void SpawnBotRecord(const MatchInfo::Player& record) override;
  void OnPlayerCreated(const MatchPlayerInfo& record, VehicleController& vehicle) override;
  void LeaveMatch() override;

 private:
  void BuildCheckpointChain();
  void UpdateCountdown();
  /// "The last car through each arch is out!", or by distance about the fog; empty for the modes
  /// that eliminate nobody.
  std::string Rule() const;
  void StartRacing();
  Routine TellHowToSteer();
  void ScorePlayer(const VehicleController& vehicle, MatchPlayerInfo& record);
  /// The arches that have heard of a passage since the last frame.
  void JudgeArches();
  /// The player driven here that has all but one of the others through the arch before it is out,
  /// also while its car waits to come back after a fall.
  void EliminateLastPlayer(EliminationCheckpoint& arch);
  void KnockOutAt(const EliminationCheckpoint& arch, net::PlayerId playerId);
  /// The player is the sender's human or one of its bots.
  bool IsDrivenBy(net::PlayerId playerId, net::PlayerId sender) const;
  /// The players that this peer drives.
  void ScoreLocalPlayers();
  void HoldAllCars();
  Ref<SceneObject> PlayerObject(net::PlayerId playerId) const;
  static void ReloadScene();

  std::vector<MatchInfo::Player> matchPlayersAlive;
  BoolStatSet stopModifier{false};
  State state = State::Waiting;
  /// The local player has just been knocked out, which its car's going still announces.
  bool ownKnockOut = false;
  /// The countdown's seconds left while counting down, the race's seconds while racing.
  float raceTimer = 0;
  /// The clock at "GO!".
  double raceStartedAt = 0;
  struct Passage {
    int checkpoint = 0;
    float raceTime = 0;
  };
  /// The last arch that each car driven here went through, which the others hear of.
  std::map<net::PlayerId, Passage> latestPassages;
  /// Those put out of the race, here and by the peers that drive them, who tell of them.
  std::set<net::PlayerId> knockedOut;
};

}  // namespace game
