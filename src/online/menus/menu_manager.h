#pragma once

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"
#include "net/session/connection_status.h"

namespace game {

class ComplexCarousel;
class LeaderboardMainMenu;
class LevelLoader;
class Popup;
class RewardView;
struct RaceEvent;

/// The main menu of the online half: it follows the connection to the game server, tells the
/// server the player's name once, shows the short rising messages of the whole online half, opens
/// the results of ended race events, and keeps the profile saved.
class MenuManager : public Component {
 public:
  static constexpr Vec3 kInfoTextRise{0, 30, 0};
  static constexpr float kInfoTextSeconds = 2;

  static void Describe(Schema<MenuManager>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Play();
  void ShowInfoText(std::string_view text);
  void ConnectionStatusChanged(net::NetworkConnectionStatus status);
  void OnRaceEventEnded(const RaceEvent& raceEvent);
  void CheckForEndedEvents();
  void OnSelectedVehicleChanged(bool vehicleUnlocked, int vehicleIndex);
  /// Back to the city that the player came from.
  void GoBack();
  /// The back button: it closes the popup in front, or else goes back to the city.
  void GoBackOrClose();
  /// On screen, also while a popup in front hides its pages.
  bool IsShown() const { return overlayCanvas && overlayCanvas->IsActiveInHierarchy(); }

  int InfoTextCount() const { return static_cast<int>(infoTextList.size()); }

  static inline Ref<MenuManager> Instance;

  Ref<Text> eventHeaderText;
  Ref<Text> playerText;
  Ref<Text> playerLevelText;
  /// The scene's reward popup, which the debug panel plays experience through.
  Ref<RewardView> rewardView;
  Ref<ComplexCarousel> heroSelect;
  Template<> offlinePopupPrefab;
  Ref<SceneObject> playButton;
  Ref<SceneObject> settingsButton;
  Ref<LeaderboardMainMenu> leaderboardMainMenu;
  Template<> infoTextPrefab;
  Ref<SceneObject> overlayCanvas;
  Template<> raceEventResultsPrefab;
  /// Each time the menu shows, also after a race.
  BindableEvent<> onShown;

 private:
  Routine CheckOffline(double delay);
  Routine RiseAndFade(Ref<SceneObject> infoText, Vec3 offset, float duration);
  void OpenResults(const std::string& eventId);
  void SaveProfile();

  Ref<LevelLoader> levelLoader;
  Ref<Popup> offlinePopup;
  std::vector<Ref<SceneObject>> infoTextList;
  bool started = false;
};

}  // namespace game
