#pragma once

#include "modes/arena/arena_game_mode.h"

namespace engine {
class Dropdown;
class Panel;
}  // namespace engine

namespace game {

class TagIndicator;

/// The crown-tag match: one crown in the arena, taken by driving into it and stolen by ramming
/// its carrier, who earns points while carrying it and a bonus for delivering it to a drop zone.
/// The clock runs from the session's start; a crown still carried when it runs out brings
/// overtime, which its delivery or the overtime's own end closes. A lone player gets two bots.
class TagGameMode : public ArenaGameMode {
 public:
  struct TutorialState {
    /// No crown has finished its countdown yet in this match.
    bool firstTag = true;
  };

  static void Describe(Schema<TagGameMode>& schema);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void ConnectedToSession(bool connected, const std::vector<net::PlayerId>& players) override;
  void SessionReady() override {}
  void SessionOver() override;
  void PlayerLeft(net::PlayerId playerId, Ref<SceneObject> player) override;
  bool NeedsOvertime() override;
  void OvertimeStarted() override;
  void DestroyLocalPlayer(net::PlayerId playerId, Vec3 hitDir, Ref<SceneObject> spawnPoint,
                          bool allowRespawn) override;
  void DestroyLocalPlayer(net::PlayerId playerId, Vec3 hitDir, Ref<SceneObject> spawnPoint,
                          bool allowRespawn, bool spawnTagIfDropped);

  Vec3 GetCrownSpawnPosition() const;
  void SpawnTagObject(Vec3 position, bool respawnWithTimer);
  void GetSpawnPointNearTag(Vec3& position, Quat& rotation) const;
  /// Where the local player's car first comes into the match.
  void GetStartSpawnPoint(Vec3& position, Quat& rotation) const;
  bool AwaitsMembersCars() const;
  void UpdateStart();
  void UpdateBots();
  void BotModeChanged();
  /// Whether a crown that is not on its way out lies anywhere in the arena.
  static bool AnyCrownLeft();

  static inline Ref<TagGameMode> Instance;

  Event<> vehicleTagDestroyEvent;
  Event<> tagReturnedEvent;
  Event<> tagCapturedEvent;
  Ref<engine::Text> overtimeText;
  /// Says what the bare number on the info line counts down to while a new crown comes; at one
  /// second it reads `crownCountdownLastSecond` in place of its own text.
  Ref<SceneObject> crownCountdownCaption;
  std::string crownCountdownLastSecond;
  Ref<TagIndicator> tagIndicator;
  int scoreForDrop = 25;
  int scoreForCapture = 10;
  int scorePerSecond = 5;
  Template<> tagObject;
  Template<> tagVehicle;
  Ref<engine::Dropdown> botMode;
  TutorialState tutorialState;
  std::vector<Ref<SceneObject>> crownSpawnPoints;
  /// Seconds left to wait for the other members' cars before the local car comes in; 0 once in.
  float startWait = 0;

 protected:
  void StartMode() override;
  void SpawnBotRecord(const MatchInfo::Player& record) override;
  void BeforePlayerLeft(net::PlayerId playerId, Ref<SceneObject> player) override;
  void LeaveMatch() override;

 private:
  std::string crownCountdownSeconds;
  int HumanCount() const;
  void UpdateClock();
  void UpdateCountdownCaption();
  void UpdateUltimateButton();
  void DimUltimateButton();
  void ShowClock(int seconds);
  void ShowFinalMessage(const std::string& text);

  bool ultimateShown = false;
  /// The ultimate button's face, and its own colour.
  Ref<engine::Panel> ultimateFace;
  Color ultimateColor = engine::kWhite;
  float lastCooldownPhase = -1;
};

}  // namespace game
