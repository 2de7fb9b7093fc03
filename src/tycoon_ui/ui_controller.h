#pragma once

#include <deque>
#include <limits>
#include <map>

#include "engine/content/deferred.h"
#include "framework/controller.h"
#include "framework/player/currency.h"
#include "tycoon_ui/hud/notification.h"
#include "tycoon_ui/popups/popup_options.h"
#include "tycoon_ui/popups/popup_type.h"

namespace game {

class CharacterData;
class CurrencyCounterUI;
class LoadingOverlay;
class NotificationUI;
class TextFX;
class UIPopup;
struct ShowcaseRewardData;
namespace Wrenchwolds {
struct Reward;
}

/// The hub of the interface that outlasts scenes: popups, the advisors' dialogue, toasts, the HUD,
/// the loading overlay, and the city camera's lock and glide. See docs/popups.md.
class UIController : public Controller {
 public:
  static void Describe(Schema<UIController>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Initialize() override;

  // Popups

  /// Null, and no change, when one of that type is open already.
  Ref<UIPopup> Popup(PopupType type, const PopupOptions& options = {});
  /// Null unless one of that type is open.
  Ref<UIPopup> FindPopup(PopupType type) const;
  bool IsPopupOpen(PopupType type) const { return bool(FindPopup(type)); }
  /// While the game closes every screen at once, as a finished mission does: such a close is none
  /// of the player's, so nothing follows it up.
  bool ClosingAll() const { return closingAll; }
  /// When a finger last came down, and the time before that, in `Time::RealNow`.
  double LastPress() const { return lastPress; }
  double PressBefore() const { return pressBefore; }
  /// In the order that they were opened: the last is on top.
  const std::vector<Ref<UIPopup>>& OpenPopups() const { return openPopups; }
  void HidePopup(PopupType type) const;
  /// Closes those that are open now. Whatever their closing opens stays.
  void HidePopups();
  /// The same, but spares those opened with `disableBackButton`, which must be answered.
  void HideSkippablePopups();
  /// Closes everything, the waiting dialogue too, and lets nothing open in its place.
  void DismissAll();
  /// For `UIPopup::Hide`.
  void RemovePopup(PopupType type);

  void OpenCarView() { Popup(PopupType::MyCar); }
  void OpenLeaderboardView() { Popup(PopupType::RaceChallengeView); }
  void OpenDailyMissionsView() { Popup(PopupType::DailyMissions); }

  /// Null when a rewards popup is open already.
  Ref<UIPopup> RewardPopup(std::vector<Wrenchwolds::Reward> rewards, std::string_view title,
                           std::string_view subtitle);
  /// Null when a showcase is open already: what it would show is granted all the same.
  Ref<UIPopup> RewardShowcase(std::vector<ShowcaseRewardData> rewards);

  /// Whether the player has played long enough, and has neither answered nor been asked this run.
  static bool IsRatingDue();
  void ShowRatingPopup();
  void ShowRatingRequestStorePopup();

  // Dialogue

  /// Waits its turn while another is open, or while the league-up card plays. Its button opens
  /// `nextPopup`, then runs `buttonAction`.
  void Dialogue(std::string text, Ref<CharacterData> character,
                std::optional<PopupType> nextPopup = {}, std::function<void()> buttonAction = {});
  void Notify(std::string text, Ref<CharacterData> character);
  /// Has the manager say it.
  void Notify(std::string text);
  /// For `UIPopup::Hide`.
  void ShowNextDialogue();
  /// A line that waited for a screen that has now closed; nothing while another line is open.
  void ShowWaitingDialogue();
  /// A line that arrives while such a screen shows waits for it to close.
  bool HoldsDialogueBack(PopupType type) const;

  // Toasts and floating texts

  void QuickNotify(std::string title, std::string subtitle, Sprite icon = {});
  /// A quick notice of what the open screen just did, shown over it (toasts otherwise lie behind
  /// the screens), below its title and close button.
  void ScreenNotify(std::string title, std::string subtitle, Sprite icon = {});
  /// For the toast that starts to leave.
  void HideNotification();
  /// While a screen is open the city's toasts wait behind it, unseen and with their time held, so
  /// that none shows half under the screen's ribbon. Only the dialogue's bubble, low on the screen,
  /// leaves them in sight.
  bool AreToastsHeld() const;
  /// Sends the city's toasts away, the one shown and those waiting, as a race begins: they tell of
  /// the city and would lie over the race's own figures.
  void DropNotifications();
  /// A text that rises from a point of the world.
  void TextFX(std::string text, Vec3 position);

  // The HUD and the loading overlay

  void ShowTycoonUI();
  void HideTycoonUI();
  void UpdateCurrencyCounters();
  void LoadingOverlayShow();
  void LoadingOverlayHide();
  /// Also while it slides away.
  bool IsLoadingOverlayShowing() const;

  // The city's camera

  void DisableMobileTouchCamera();
  void EnableMobileTouchCamera();
  void ForceMobileTouchCameraState(bool value);
  /// Starts a glide, or gives the running one a new goal.
  void MoveCameraTo(Vec3 targetPosition);
  void MoveCameraToBus();
  void MoveCameraToBusPosition(Vec3 pos) { MoveCameraTo(pos); }

  // Formatting

  /// "999.9", "1.2k", "3aa": always rounded down. "-" for what is not finite.
  static std::string GetNumberAsString(double number, int decimalPlaces = 1);
  /// 0.25 is "25%".
  static std::string GetNumberAsPercentage(double number, int decimalPlaces = 0);
  /// The two largest units: "2d 5h", "59m 59s", "7s".
  static std::string GetSecondsAsHMS(double seconds);
  static std::string GetLocalizedRarity(std::string_view rarity);

  static inline Ref<UIController> instance;
  static inline Event<> CameraMoveFinished;

  Ref<SceneObject> baseUI;
  Ref<SceneObject> missionUI;
  Ref<SceneObject> resourceCountersUI;
  std::map<CurrencyType, Sprite> currencyIcons;
  Ref<Camera> mainCamera;
  Ref<TouchCamera> mobileTouchCamera;

 private:
  struct PendingDialogue {
    std::string text;
    Ref<CharacterData> character;
    std::optional<PopupType> nextPopup;
    std::function<void()> buttonAction;
  };

  void GoBack();
  void AskToQuit();
  void KeepDialogueOnTop(const Ref<UIPopup>& popup);
  void OpenDialogue(PendingDialogue dialogue);
  bool IsDialogueHeldBack() const;
  void Enqueue(Notification notification);
  void NextNotification();
  void MakeRoomForScreenToast();
  void FadeHeldToasts();
  Routine CreateTextFX(std::string text, Vec3 position);
  void FindCameras();
  void GlideCamera();
  Vec3 GlideLookPoint(Vec3 target) const;

  /// Built as the game starts, and never in a match server, which shows none.
  std::map<PopupType, engine::Deferred<UIPopup>> popups;
  Ref<SceneObject> popupContainer;
  std::vector<Ref<UIPopup>> openPopups;
  std::deque<PendingDialogue> popupQueue;
  bool dismissing = false;
  bool closingAll = false;
  double lastPress = -std::numeric_limits<double>::infinity();
  double pressBefore = -std::numeric_limits<double>::infinity();

  std::vector<Ref<CurrencyCounterUI>> currencyCounters;

  std::deque<Notification> notificationQueue;
  Template<NotificationUI> toast;
  Ref<SceneObject> notificationContainer;
  Ref<SceneObject> screenNotificationContainer;
  /// Put at the foot of the screen that a notice of its own lies over, so that its list ends above
  /// the notice.
  Template<SceneObject> screenNotificationRoom;
  Ref<SceneObject> shownScreenNotificationRoom;
  Sprite notificationDefaultIcon;
  bool notificationActive = false;

  Template<game::TextFX> textFX;
  Ref<LoadingOverlay> loadingOverlay;
  std::optional<Vec3> cameraMoveTarget;
  /// A glide leaves the target, and the marker this high over it, between the buttons along the
  /// top and those along the bottom: logical pixels from each edge, and metres.
  float glideClearTop = 0;
  float glideClearBottom = 0;
  float glideMarkerHeight = 0;
  std::vector<PopupType> dialogueWaitsFor;
};

}  // namespace game
