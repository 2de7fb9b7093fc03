#pragma once

#include "framework/engine_names.h"
#include "services/ads/ad_type.h"
#include "tycoon_ui/popups/popup_type.h"

namespace game {

class AdAvailableWaiter;
struct PopupOptions;

/// What the bar above a popup shows.
struct WantedCounters {
  static void Describe(Schema<WantedCounters>& schema);

  bool cash = false;
  bool gem = false;
  bool rp = false;
  bool pp = false;
  bool disableCloseButton = false;
  /// Keeps the HUD's own counters in sight.
  bool showDefaultCounters = false;
};

/// The root of every popup: it fills in texts and buttons, animates in and out, and on closing sets
/// off whatever follows a popup of its type. `UIController::Popup` opens one.
class UIPopup : public Component {
 public:
  using PopupType = game::PopupType;

  static void Describe(Schema<UIPopup>& schema);

  void OnEnable() override;

  /// `title` goes into the question's text.
  void Show(std::string_view title = {}, std::string_view subtitleText = {},
            bool fullScreenOpaqueOverlayOn = false);
  /// Gives the buttons their actions and labels, and shows the icon.
  void Confirm(const PopupOptions& options);
  /// Replaces the template's own heading on the ribbon, where it has one.
  void SetHeading(std::string_view text);
  /// From the first call on the popup takes no new input, and further calls do nothing.
  void Hide();
  bool IsHiding() const { return hiding; }

  void AnimationHideComplete();
  static void OpenPopup(PopupType popupType);
  static void OpenURL(const std::string& url);
  /// Raised by `OpenURL`: whether the link opened, and whether it was a mail address.
  static inline Event<bool, bool> OnLinkOpened;

  static inline Event<> OnPopupOpenEvent;
  static inline Event<> OnPopupHideStaticEvent;
  Event<> OnPopupHideEvent;

  /// The key that `UIController` opened its template by.
  PopupType type = PopupType::YesNo;
  bool disableBackButton = false;
  std::optional<AdType> adType;
  WantedCounters wantedResourceCounters;

  /// Yes and cancel.
  Ref<Button> button1;
  Ref<Button> button2;
  Ref<Text> button1Text;
  Ref<Text> button2Text;
  Ref<Text> question;
  Ref<Text> subtitle;
  Ref<Text> heading;
  Ref<Image> iconImage;
  /// The one on its own panel, if it has one; the bar above it then needs none.
  Ref<SceneObject> closeButton;

 private:
  void AnimateIn();
  Routine EnterOnceLoaded();
  void Enter();
  void AnimateOut();
  void ShowAdPicture();

  Vec3 contentScale{1};
  Ref<Graphic> overlay;
  Color overlayColor = engine::kClear;
  float overlayAlpha = 0.4f;
  Ref<SceneObject> fullScreenOpaqueOverlay;
  Ref<SceneObject> content;
  /// Its state "Show" takes the place of the usual entrance.
  Ref<Animator> animator;

  Ref<Button> buttonLearnMore;
  Ref<Button> buttonLearnMore2;
  Ref<Text> buttonLearnMoreText;
  Ref<Text> buttonLearnMoreText2;

  /// Its children are pictures, each named after an `AdType`.
  Ref<SceneObject> adPopupImageBackgroundContainer;
  /// Shown when no video is on offer.
  Ref<SceneObject> generalImage;
  Ref<AdAvailableWaiter> adAvailableWaiter;

  bool hiding = false;
};

}  // namespace game
