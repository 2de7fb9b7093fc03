/*
 * Runs the main menu's life around the server connection. Status changes, the delayed offline
 * checks and each new showing lead to ConnectionStatusChanged, which opens or closes one offline
 * popup and, once connected, sends the player's name and fetches the leaderboard. Info texts and
 * race results are instantiated on the overlay canvas. Saving goes through SaveProfile, which
 * first settles open reward popups. Other menus reach this one through the static Instance.
 */
#include "online/menus/menu_manager.h"

#include "accounts/events/event_results.h"
#include "accounts/events/leaderboard_main_menu.h"
#include "accounts/events/race_event.h"
#include "accounts/events/race_event_manager.h"
#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "engine/content/schema.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/flow/game_controller.h"
#include "modes/loading/level_loader.h"
#include "net/link/server_api.h"
#include "net/session/network.h"
#include "online/garage/vehicle_list.h"
#include "online/rewards/reward_view.h"
#include "online/widgets/complex_carousel.h"
#include "online/widgets/options_screen.h"
#include "online/widgets/popup.h"
#include "platform/storage/settings.h"

namespace game {
namespace {

using net::NetworkConnectionStatus;

constexpr double kOfflineCheckDelay = 1;
/// Longer than the server link's wait before it connects again, and its handshake.
constexpr double kReconnectSeconds = 3;
/// Of its life, the share after which an info text fades.
constexpr float kInfoTextFadeFrom = 0.8f;
constexpr float kLockedAlpha = 0.25f;

}  // namespace

void MenuManager::Describe(Schema<MenuManager>& schema) {
  schema.Field("eventHeaderText", &MenuManager::eventHeaderText);
  schema.Field("playerText", &MenuManager::playerText);
  schema.Field("playerLevelText", &MenuManager::playerLevelText);
  schema.Field("rewardView", &MenuManager::rewardView);
  schema.Field("heroSelect", &MenuManager::heroSelect);
  schema.Required("offlinePopupPrefab", &MenuManager::offlinePopupPrefab);
  schema.Required("playButton", &MenuManager::playButton);
  schema.Required("settingsButton", &MenuManager::settingsButton);
  schema.Required("leaderboardMainMenu", &MenuManager::leaderboardMainMenu);
  schema.Required("infoTextPrefab", &MenuManager::infoTextPrefab);
  schema.Required("overlayCanvas", &MenuManager::overlayCanvas);
  schema.Required("raceEventResultsPrefab", &MenuManager::raceEventResultsPrefab);
  schema.Field("onShown", &MenuManager::onShown);
  schema.Readout("infoTexts", &MenuManager::InfoTextCount);
  schema.Action("Play", &MenuManager::Play);
  schema.Action("CheckForEndedEvents", &MenuManager::CheckForEndedEvents);
  schema.Action("GoBack", &MenuManager::GoBack);
  schema.ActionWith<std::string>(
      "ShowInfoText", [](MenuManager& menu, const std::string& text) { menu.ShowInfoText(text); });
}

void MenuManager::OnCreate() {
  Instance = this;
  // Loaded before the screens that show it.
  PlayerProfile::local();
}

void MenuManager::OnEnable() {
  // Both listeners last only while the menu is enabled, so a change that comes during a race is
  // not heard here; the status is read afresh below to make up for it.
  ListenWhileEnabled(net::Network::ConnectionStatusChanged, &MenuManager::ConnectionStatusChanged);
  ListenWhileEnabled(RaceEventManager::OnEventEnded, &MenuManager::OnRaceEventEnded);
  // Shown again after a race: what changed meanwhile is applied now. A race against the bots drops
  // the server link on its way out, and the link comes back by itself soon after: the menu waits
  // for that before it says that it is offline.
  if (started && net::Network::ConnectionStatus() == NetworkConnectionStatus::Connected) {
    // At the first showing started is still false, and OnStart does this work instead.
    ConnectionStatusChanged(NetworkConnectionStatus::Connected);
  } else if (started) {
    StartRoutine(CheckOffline(kReconnectSeconds));
  }
  onShown.Raise();
}

void MenuManager::OnStart() {
  started = true;
  OptionsScreen::ApplyFrameRate();
  // The popup waits a second, so that a connection still being made at start does not flash an
  // offline message.
  StartRoutine(CheckOffline(kOfflineCheckDelay));
  levelLoader = FindComponent<LevelLoader>();
  if (!platform::Settings::Get().IsDebug()) settingsButton->SetActive(false);
  // The pickers' change carries the vehicle's place too, which content cannot bind.
  for (const Ref<VehicleList>& list : engine::FindComponents<VehicleList>()) {
    ListenWhileAlive(list->vehicleChanged, [this, list](bool unlocked) {
      // The handler can outlive a picker, hence the check; -1 then stands for no place.
      OnSelectedVehicleChanged(unlocked, list ? list->selected : -1);
    });
  }
  if (net::Network::ConnectionStatus() == NetworkConnectionStatus::Connected) {
    ConnectionStatusChanged(NetworkConnectionStatus::Connected);
  }
}

void MenuManager::OnDestroy() {
  SaveProfile();
  // Another menu may have put itself in Instance by now, and its reference must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

void MenuManager::OnApplicationPause(bool paused) {
  if (paused) SaveProfile();
}

void MenuManager::OnApplicationQuit() { SaveProfile(); }

void MenuManager::SaveProfile() {
  // A reward whose popup is still open is granted before the save, so that leaving now loses it
  // not; closing the popup later grants nothing more.
  for (const Ref<Popup>& popup : Object().Root().GetComponentsInChildren<Popup>()) {
    popup->SettlePending();
  }
  // A cleared profile must not be written back on the way out, and one that was not loaded has
  // nothing to save.
  if (PlayerProfile::IsLocalLoaded() && !PlayerProfile::WasCleared()) PlayerProfile::Save();
}

Routine MenuManager::CheckOffline(double delay) {
  co_await Seconds(delay);
  // The status is read after the wait, so a link that came up within the delay opens no popup.
  if (net::Network::ConnectionStatus() != NetworkConnectionStatus::Connected) {
    ConnectionStatusChanged(net::Network::ConnectionStatus());
  }
}

// Only tells the player about a missing connection. The race itself is started by
// RacingMenu::StartRace, which returns silently in that case.
void MenuManager::Play() {
  if (net::Network::ConnectionStatus() != NetworkConnectionStatus::Connected) {
    ShowInfoText("Not connected to server");
  }
}

void MenuManager::GoBack() {
  if (GameController::instance) GameController::instance->LoadLastCity();
}

void MenuManager::GoBackOrClose() {
  std::vector<Ref<Popup>> open = overlayCanvas->GetComponentsInChildren<Popup>();
  // The offline popup is left out, so the back button cannot dismiss it; it closes when the
  // connection returns. With it alone open, back leads to the city.
  std::erase_if(open, [&](const Ref<Popup>& popup) {
    return !popup->IsOpen() || popup.Get() == offlinePopup.Get();
  });
  if (open.empty()) return GoBack();
  // The last popup found under the canvas counts as the one in front.
  open.back()->Close();
}

void MenuManager::ConnectionStatusChanged(NetworkConnectionStatus status) {
  if (status != NetworkConnectionStatus::Connected) {
    // Several statuses other than Connected can follow one another; they share the popup that is
    // already open.
    if (offlinePopup) return;
    const Ref<SceneObject> popup = Instantiate(offlinePopupPrefab, overlayCanvas);
    offlinePopup = popup->GetComponent<Popup>();
    offlinePopup->Open();
    return;
  }
  if (offlinePopup) {
    // The closing callback holds its own reference, because offlinePopup is emptied at once. A
    // connection lost again while the old popup is still closing can then open a new one.
    const Ref<SceneObject> closing = &offlinePopup->Object();
    offlinePopup->Close([closing] {
      if (closing) closing->Destroy();
    });
    offlinePopup = nullptr;
  }
  PlayerProfile& profile = PlayerProfile::local();
  // The flag is set by the reply, not by the sending, so a name whose reply never came is sent
  // again at the next connection.
  if (!profile.nameUpdatedToServer && net::ServerAPI::Instance) {
    net::ServerAPI::Instance->UpdatePlayerName(profile.PlayerId, profile.Name, [](const Json&) {
      PlayerProfile::local().nameUpdatedToServer = true;
    });
  }
  leaderboardMainMenu->Fetch();
}

// Over the popups too, since several of them report through it.
void MenuManager::ShowInfoText(std::string_view text) {
  const Ref<SceneObject> infoText = Instantiate(infoTextPrefab, overlayCanvas);
  if (const Ref<Text> label = infoText->GetComponentInChildren<Text>()) label->SetText(text);
  infoTextList.push_back(infoText);
  StartRoutine(RiseAndFade(infoText, kInfoTextRise, kInfoTextSeconds));
}

Routine MenuManager::RiseAndFade(Ref<SceneObject> infoText, Vec3 offset, float duration) {
  const Vec3 start = infoText->LocalPosition();
  float elapsed = 0;
  bool fading = false;
  while (elapsed < duration && infoText) {
    elapsed += Time::Delta();
    // Measured from the start position rather than added up by frame. With a rise of 30 over 2
    // seconds the text is 15 up after 1 second, and the clamp stops a long last frame from
    // carrying it past 30.
    infoText->SetLocalPosition(start + offset * std::min(elapsed / duration, 1.0f));
    // For a 2 second text the fade starts after 1.6 seconds and takes what is left, at most 0.4,
    // so it ends with the rise. The flag keeps later frames from starting it again.
    if (!fading && elapsed / duration > kInfoTextFadeFrom) {
      fading = true;
      if (const Ref<Text> label = infoText->GetComponentInChildren<Text>()) {
        tween::Fade(label, 0, duration - elapsed);
      }
    }
    co_await NextFrame();
  }
  std::erase(infoTextList, infoText);
  if (infoText) infoText->Destroy();
}

void MenuManager::OnRaceEventEnded(const RaceEvent& raceEvent) {
  // An event that the player has no status for ends without a popup.
  if (PlayerProfile::local().GetCurrentRaceEventStatus(raceEvent.id())) OpenResults(raceEvent.id());
}

void MenuManager::CheckForEndedEvents() {
  // The ids are gathered before any popup opens, so that nothing done while opening results can
  // disturb the loop over currentEvents.
  std::vector<std::string> ended;
  for (const RaceEventStatus& status : PlayerProfile::local().currentEvents) {
    if (status.timeRemaining() <= 0) ended.push_back(status.id);
  }
  for (const std::string& id : ended) OpenResults(id);
}

void MenuManager::OpenResults(const std::string& eventId) {
  const RaceEventStatus* status = PlayerProfile::local().GetCurrentRaceEventStatus(eventId);
  if (!status) return;
  // The popup is given a copy, not the pointer into the profile, whose entry could change while it
  // is being set up.
  const RaceEventStatus copy = *status;
  const Ref<SceneObject> popup = Instantiate(raceEventResultsPrefab, overlayCanvas);
  popup->GetComponent<EventResults>()->OpenEvent(copy);
}

void MenuManager::OnSelectedVehicleChanged(bool vehicleUnlocked, int /*vehicleIndex*/) {
  if (const Ref<engine::Graphic> face = playButton->GetComponent<engine::Graphic>()) {
    // Only the look changes: at a quarter of its opacity the button still takes taps, and
    // RacingMenu::StartRace answers them with a message.
    face->color = face->color.WithAlpha(vehicleUnlocked ? 1 : kLockedAlpha);
  }
}

}  // namespace game
