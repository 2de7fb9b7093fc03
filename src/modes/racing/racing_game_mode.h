#pragma once

#include <deque>

#include "framework/util/modifiable_stat.h"
#include "modes/game_mode_base.h"
#include "modes/racing/track_layout.h"

namespace engine {
class CameraBrain;
class Dropdown;
class Sky;
}  // namespace engine

namespace game {

class CarSpeedIndicator;
class CrownAttachment;
class FinishOverlay;
class FloaterRenderer;
class ScriptableEvent;
class VehicleDefinition;

/// The mode of a track race: it builds every car from its record and puts it on the grid, fills an
/// offline race with bots, counts down while the player revs a start boost, ranks the cars as they
/// go, records the finishers and shows the results. Every peer sends the laps of the cars it
/// drives.
class RacingGameMode : public GameModeBase {
 public:
  enum class GameState { WaitingForPlayers, Countdown, Running, Results };

  struct RaceResult {
    net::PlayerId playerId = 0;
    MatchInfo::Player matchPlayer;
    float finishTime = 0;
    int position = 0;
    int totalTrophyCount = 0;
    int positionTrophyCount = 0;
    int bonusTrophyCount = 0;
  };
  using RaceResultDelegate = Event<const RaceResult&>;

  /// After the drivers, whose acceleration the start boost adds to.
  static constexpr int kOrder = 100;

  static void Describe(Schema<RacingGameMode>& schema);
  static Color GetPlayerColor(net::PlayerId playerId, int maxNumPlayers);
  /// Trophies for finishing this far from the reference time.
  static int BonusTrophies(float diff);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;
  void ConnectedToSession(bool connected, const std::vector<net::PlayerId>& players) override;
  void SessionReady() override;
  void SessionOver() override;
  void PlayerJoined(net::PlayerId playerId, Ref<SceneObject> player, bool isNewPlayer) override;
  void PlayerLeft(net::PlayerId playerId, Ref<SceneObject> player) override;
  bool NeedsOvertime() override { return false; }
  void OvertimeStarted() override;
  int GetBonusTrophyCount(const MatchPlayerInfo& matchPlayer) override;
  Ref<SceneObject> GetRespawnPoint(net::PlayerId playerId) override;

  /// An offline race; the scene's start button calls it.
  void StartLocalRace(bool addBots);
  void FillSessionWithBots();
  void SpawnBot(int i, int maxBots);
  void UpdateLocalMatchPlayer();
  Color GetPlayerColor(net::PlayerId playerId) const {
    return GetPlayerColor(playerId, maxNumPlayers);
  }
  void StartCountdown();
  void StartRace();
  void ShowMessage(const std::string& text, float duration) override;
  void ShowInfoMessage(const std::string& text, float duration);
  void HideRacingUI();
  void BotModeChanged();
  void OnCameraChanged(int camera);

  void PlayerFinishedRace(const MatchInfo::Player& player, float finishTime);
  /// A local finish in a race of an event counts for the event.
  void RecordEventRace(const RaceResult& result);
  bool HasRaceResult(net::PlayerId playerId) const;
  /// The last-placed human who is still in the session and whose laps this peer follows; none
  /// when there is no such human.
  const MatchPlayerInfo* GetLastHumanPlayer() const;
  /// A car driven on this peer, or one whose peer sends its laps, which only a plain race does:
  /// a time attack sends best laps alone and a drift race its points.
  bool KnowsProgressOf(net::PlayerId playerId) const;
  /// The results screen's button calls it.
  void ExitRace();
  /// The HUD's exit button: asks first, then leaves before the finish.
  void AskToQuitRace();
  /// Leaves before the finish, which an online match counts as left.
  void QuitRace();
  void UpdateAccurateRacePositions();

  // What cars ask of the race.
  Entrant GetEntrant(net::PlayerId player) const override;
  std::optional<Race> GetRace() const override;
  /// In a drift race a slide scores by its length.
  void DriftEnded(const VehicleController& car, float length) override;
  double GetResetPosition(const VehicleController& vehicle) override;

  static inline Ref<RacingGameMode> Instance;

  Ref<SceneObject> ingameUI;
  Ref<engine::Text> messageText;
  Ref<engine::Text> timerText;
  Ref<engine::Text> lapsText;
  /// Under the clock, in a race that the clock ends, the time that it has left.
  Ref<engine::Text> timeLeftText;
  Ref<engine::Text> positionText;
  Ref<engine::Text> overtimeText;
  Ref<engine::Text> infoMessageText;
  Ref<engine::Text> bigInfoText;
  Ref<SceneObject> playLocalButton;
  Ref<SceneObject> playLocalWithBotsButton;
  /// The start of a tycoon race: a tap anywhere.
  Ref<SceneObject> tapToStart;
  /// What of the track's prizes a tycoon race has taken; the city pays them.
  Ref<SceneObject> pickupCounters;
  /// Shown with the results.
  Ref<SceneObject> raceResultsList;
  Ref<SceneObject> raceCamera;
  Ref<SceneObject> racingUI;
  Ref<engine::Dropdown> botMode;
  /// The testers' controls: the steering scheme, the bots and their difficulty. Only debug builds
  /// show it.
  Ref<SceneObject> debugPanel;
  Ref<SceneObject> actionButton;
  Ref<ScriptableEvent> cameraChanged;
  Ref<engine::CameraBrain> cameraBrain;
  Ref<CarSpeedIndicator> carSpeedIndicator;
  Ref<FinishOverlay> finishOverlay;
  Ref<FloaterRenderer> floaterRenderer;
  /// Worn by the car in the lead.
  Template<> crownAttachmentPrefab;
  Ref<CrownAttachment> crownAttachment;
  /// The skies of the intro's camera and the race's, found on the track when not set.
  Ref<engine::Sky> introCameraSkybox;
  Ref<engine::Sky> raceCameraSkybox;
  /// For a race whose city has no sky of its own; none leaves the track's light as it is.
  Ref<Material> defaultSkyboxMaterial;

  float countDownBoosterAmount = 0;
  float countDownBoosterAmountStep = 1;
  float countDownCooldown = 0;
  Ref<VehicleController> playerVehicle;
  float playerVehicleBaseAcceleration = 0;
  GameState gameState = GameState::WaitingForPlayers;
  std::vector<RaceResult> raceResults;
  int totalLapCount = 0;
  std::vector<std::string> usedBotNames;
  /// Some repeat.
  std::vector<std::string> botNames;
  RaceResultDelegate onRaceResult;
  float trackLength = 0;
  float referenceFinishTime = 0;
  float countdownTimer = 3;
  float raceTimer = 0;
  int racePlayerCount = 8;
  std::vector<MatchInfo::Player> sortedPlayersByRacePosition;
  TrackLayout track;
  Ref<Spline> roadSpline;

 protected:
  /// A link that comes back mid-race must not start the race again.
  bool WantsSession() const override { return gameState == GameState::WaitingForPlayers; }
  void DropPlayersSpawnedBeforeSession() override;
  float BossRubberbandIntensity() const override;
  float BossStrength() const override;

 private:
  Ref<SceneObject> CreatePlayer(Vec3 position, Quat rotation, net::NetworkReader& reader);
  Ref<VehicleDefinition> DefinitionOf(MatchPlayerInfo& record) const;
  void TuneBot(VehicleController& vehicle) const;
  void TuneHuman(SceneObject& car, VehicleController& vehicle) const;
  void ApplyConditions(VehicleController& vehicle) const;
  void ApplySky();
  void SpawnLocalPlayer(const std::vector<net::PlayerId>& players);
  /// Once the local car is there: a tap anywhere in a tycoon race, a button online.
  void ShowStartControl();
  std::string DrawBotName();
  void ForgetPlayer(net::PlayerId playerId);

  void UpdateCountdown();
  void UpdateCountdownBoost();
  void UpdateBigInfoText();
  void UpdateTimerText();
  /// A time attack or a drift race, which ends when its session's time is up.
  bool IsTimedRace() const;
  /// The time left of a race that the clock ends.
  void UpdateTimeLeftText();
  bool IsPressing() const;
  void AnimateMessage(Ref<engine::Text> text, const std::string& message, float duration,
                      RoutineHandle& routine);

  void OnLapChanged(MatchPlayerInfo* player);
  /// A time attack or a drift race ends when the session's time is up, everyone finishing at once.
  void EndTimedRace();
  void OnProgress(MatchPlayerInfo* player);
  void UpdateRanking();
  /// A time attack's place: among the best laps, once the local player has one.
  void UpdateBestTimePlace();
  void UpdateLapText();
  void UpdateCrownHolder();
  std::string TrackTitle() const;
  static bool IsChallengeRace();
  Routine ShowResults(float delay);
  Routine ShowTapToStartOnceClear();
  MatchPlayerInfo* LocalRecord() const;
  void WriteStatus(net::NetworkWriter& writer, const MatchPlayerInfo* record) const;
  void ReadStatus(net::NetworkReader& reader, const MatchInfo::Player& record);

  BoolStatSet stopModifier{false};
  Subscription cameraSubscription;
  RoutineHandle messageRoutine;
  RoutineHandle infoMessageRoutine;
};

}  // namespace game
