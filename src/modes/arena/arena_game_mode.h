#pragma once

#include <limits>

#include "modes/game_mode_base.h"
#include "racing/controls/control_switch.h"

namespace engine {
class Panel;
}  // namespace engine

namespace game {

class Ability;
class MatchResultScreen;
class ScriptableEvent;
class VehicleDefinition;

/// What the arena modes have in common: the local player's record, the bots and their colours,
/// the player template that builds a car from a record on every peer, the scores that each peer
/// sends for the players it drives, the removal of a departed peer's bots, the two text lines of
/// the HUD, the power-up icon on the action button, the engine sounds fading in, and the hand-off
/// to the match result screen. Each mode adds its own rules through the hooks below.
class ArenaGameMode : public GameModeBase {
 public:
  static void Describe(Schema<ArenaGameMode>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;
  void PlayerJoined(net::PlayerId playerId, Ref<SceneObject> player, bool isNewPlayer) override;
  void PlayerLeft(net::PlayerId playerId, Ref<SceneObject> player) override;

  Color GetPlayerColor(net::PlayerId playerId) const;
  void UpdateLocalMatchPlayer();
  /// An index into `GameInfo`'s vehicles.
  int GetBotVehicle(net::PlayerId botPlayerId) const;
  /// The id of this peer's i-th bot, from 0.
  net::PlayerId BotId(int i) const;
  int BotGridSlot(const MatchPlayerInfo& bot) const;
  void SpawnBot(int i);
  void ShowMessage(const std::string& text);
  void ShowMessage(const std::string& text, float /*seconds*/) override { ShowMessage(text); }
  void ShowInfoMessage(const std::string& text, float duration);
  void OnCameraChanged(int camera);
  /// Opens the result screen after `delay` seconds of real time.
  void ShowResults(float delay);
  /// The HUD's quit button.
  void Quit() { QuitToMenu("quit"); }

  Ref<SceneObject> ingameUI;
  Template<MatchResultScreen> matchResultScreenPrefab;
  Ref<engine::Text> messageText;
  Ref<engine::Text> infoMessageText;
  Ref<engine::Text> timerText;
  Ref<SceneObject> actionButton;
  Ref<Ability> actionButtonItem;
  bool actionButtonShown = false;
  Template<> powerupIconPrefab;
  Ref<SceneObject> ultimateButton;
  Ref<engine::Image> ultimateButtonImage;
  Ref<engine::Image> ultimateButtonIcon;
  Ref<engine::Text> ultimateProgressText;
  Ref<ScriptableEvent> cameraChanged;
  Ref<AudioMixer> mixer;
  int maxNumBots = 0;
  float botJoinTimer = 10;
  /// For a mode whose result screen leads into another match: that screen then offers the menu.
  bool resultsOfferMenu = false;
  /// Some repeat; two bots may draw the same.
  std::vector<std::string> botNames;

 protected:
  /// The mode's own set-up as it starts: its text lines and subscriptions.
  virtual void StartMode() {}
  /// Spawns a new bot's record where the mode puts its bots.
  virtual void SpawnBotRecord(const MatchInfo::Player& record) = 0;
  /// The car of a record has just been built, on every peer.
  virtual void OnPlayerCreated(const MatchPlayerInfo& /*record*/, VehicleController& /*vehicle*/) {}
  /// The first of the steps when a peer leaves, while it is still in the match.
  virtual void BeforePlayerLeft(net::PlayerId /*playerId*/, Ref<SceneObject> /*player*/) {}
  /// What closing the result screen leads to.
  virtual void LeaveMatch() = 0;
  /// After the mode's own work each frame: the held power-up's icon on the button, which is dim
  /// while there is none, and a hint for a car that pushes against a wall.
  void UpdateActionButton();
  /// The base's start-up call, before any session: online nothing is spawned for it.
  static bool IsStartUpCall(const std::vector<net::PlayerId>& players);
  /// Once a session has been joined a link that comes back asks for no other.
  bool WantsSession() const override { return !joinedSession; }
  void NoteSessionJoined() { joinedSession = true; }

 private:
  Ref<SceneObject> CreatePlayer(Vec3 position, Quat rotation, net::NetworkReader& reader);
  void AddDriver(SceneObject& car, const MatchPlayerInfo& record) const;
  void FadeInEngines();
  Routine OpenResults(float delay);
  Routine LeaveServer(float delay);
  static void AnimateLine(Ref<engine::Text> label, const std::string& text, float holdSeconds,
                          bool punchRotation);
  static void FadeLineAfter(Ref<engine::Text> label, float holdSeconds);

  void ShowActionButtonReady(bool ready);
  void UpdateWallHint();
  void UpdateRoadHint(const VehicleController* car);

  Subscription cameraSubscription;
  Ref<engine::Panel> actionFace;
  Color actionColor;
  /// Seconds that the local car has pushed on its throttle without getting anywhere.
  float pushedSeconds = 0;
  /// Seconds since the wall hint was last shown or kept up.
  float sinceWallHint = std::numeric_limits<float>::infinity();
  /// Seconds that the local car has run with every wheel off the asphalt of an arena's road.
  float offRoadSeconds = 0;
  bool hasRoad = false;
  Subscription resultsSubscription;
  Subscription menuSubscription;
  ControlSwitch::ControlSceheme previousScheme = ControlSwitch::ControlSceheme::LeftRight;
  bool joinedSession = false;
};

}  // namespace game
