/*
 * Takes a popup from opening to destruction. `Show` raises the overlay, counters and texts and
 * starts the entrance, `Confirm` wires the buttons and links from `PopupOptions`, and `Hide` runs
 * the closing steps and fades the object out before destroying it. `type`, `adType` and
 * `wantedResourceCounters` are read inside `Show`, so they must be set before it. The `hiding`
 * flag links the two ends: it makes closing happen once and stops an entrance that is still
 * waiting for the loading cover.
 */
#include "tycoon_ui/popups/ui_popup.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/save/game_state_controller.h"
#include "platform/services/link_opener.h"
#include "services/ads/ad_available_waiter.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon_ui/hud/pop_up_resource_counter.h"
#include "tycoon_ui/popups/popup_follow_ups.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr float kDimSeconds = 0.5f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.2f;
// While closing, the whole popup shrinks to this share of its size as it fades.
constexpr float kClosedScale = 0.8f;

// Leaves the template's words alone when there is no text object or nothing to write, so callers
// can pass both unchecked.
void WriteIfGiven(const Ref<Text>& text, std::string_view value) {
  if (text && !value.empty()) text->SetText(value);
}

/// The calls that the template bound stay, and run before `action`.
void ReplaceAction(Button& button, const std::function<void()>& action) {
  // Actions from an earlier call go first; otherwise one press would run the old and the new one.
  button.onClick.UnsubscribeAll();
  if (action) button.ListenWhileAlive(button.onClick, action);
}

// A link button shows by its address alone: with an empty `url` it is hidden, whatever its label.
// The lambda keeps its own copy of the address, so it still works after the options are gone.
void WireLink(const Ref<Button>& button, const Ref<Text>& label, const PopupLink& link) {
  if (!button) return;
  button->Object().SetActive(!link.url.empty());
  ReplaceAction(*button, [url = link.url] { UIPopup::OpenURL(url); });
  WriteIfGiven(label, link.text);
}

}  // namespace

void WantedCounters::Describe(Schema<WantedCounters>& schema) {
  schema.Field("cash", &WantedCounters::cash);
  schema.Field("gem", &WantedCounters::gem);
  schema.Field("rp", &WantedCounters::rp);
  schema.Field("pp", &WantedCounters::pp);
  schema.Field("disableCloseButton", &WantedCounters::disableCloseButton);
  schema.Field("showDefaultCounters", &WantedCounters::showDefaultCounters);
}

void UIPopup::Describe(Schema<UIPopup>& schema) {
  // `content` is the one required reference, and `Enter` uses it without a check. The optional
  // ones used in this code are tested for null first, so a template may leave them out.
  schema.Required("content", &UIPopup::content);
  schema.Field("contentScale", &UIPopup::contentScale);
  schema.Field("overlay", &UIPopup::overlay);
  schema.Field("overlayColor", &UIPopup::overlayColor);
  schema.Field("overlayAlpha", &UIPopup::overlayAlpha);
  schema.Field("fullScreenOpaqueOverlay", &UIPopup::fullScreenOpaqueOverlay);
  schema.Field("animator", &UIPopup::animator);
  schema.Field("question", &UIPopup::question);
  schema.Field("subtitle", &UIPopup::subtitle);
  schema.Field("heading", &UIPopup::heading);
  schema.Field("iconImage", &UIPopup::iconImage);
  schema.Field("closeButton", &UIPopup::closeButton);
  schema.Field("button1", &UIPopup::button1);
  schema.Field("button1Text", &UIPopup::button1Text);
  schema.Field("button2", &UIPopup::button2);
  schema.Field("button2Text", &UIPopup::button2Text);
  schema.Field("buttonLearnMore", &UIPopup::buttonLearnMore);
  schema.Field("buttonLearnMoreText", &UIPopup::buttonLearnMoreText);
  schema.Field("buttonLearnMore2", &UIPopup::buttonLearnMore2);
  schema.Field("buttonLearnMoreText2", &UIPopup::buttonLearnMoreText2);
  schema.Field("adPopupImageBackgroundContainer", &UIPopup::adPopupImageBackgroundContainer);
  schema.Field("generalImage", &UIPopup::generalImage);
  schema.Field("adAvailableWaiter", &UIPopup::adAvailableWaiter);
  schema.Field("wantedResourceCounters", &UIPopup::wantedResourceCounters);
  schema.Action("Hide", &UIPopup::Hide);
  schema.Action("AnimationHideComplete", &UIPopup::AnimationHideComplete);
  // `OpenPopup` and `OpenURL` are static, so these wrappers take the popup that an action is
  // called on and ignore it.
  schema.ActionWith<PopupType>("OpenPopup", [](UIPopup&, PopupType other) { OpenPopup(other); });
  schema.ActionWith<std::string>("OpenURL", [](UIPopup&, const std::string& url) { OpenURL(url); });
}

void UIPopup::OnEnable() { Object().GetOrAddComponent<FadeGroup>(); }

// An empty title or subtitle keeps the template's text. The open event is raised after the texts
// and the ad picture are in place, so its listeners find the popup filled in.
void UIPopup::Show(std::string_view title, std::string_view subtitleText,
                   bool fullScreenOpaqueOverlayOn) {
  if (overlay) {
    overlay->color = overlayColor;
    overlay->Object().SetActive(true);
  }
  if (fullScreenOpaqueOverlayOn && fullScreenOpaqueOverlay)
    fullScreenOpaqueOverlay->SetActive(true);
  PopUpResourceCounter::instance->Initialize(*this, wantedResourceCounters);
  Object().SetActive(true);
  AnimateIn();
  WriteIfGiven(question, title);
  WriteIfGiven(subtitle, subtitleText);
  ShowAdPicture();
  AnalyticsController::instance->LogCustomEvent("PopupOpen", EnumName(type));
  OnPopupOpenEvent.Raise();
  AudioController::instance->PlaySFX(SFX::Appear1);
}

void UIPopup::SetHeading(std::string_view text) {
  if (heading) heading->SetText(text);
}

// A popup that opens while a level loads, such as a race's results, waits for the loading cover to
// slide away: under it the player would never see it come.
void UIPopup::AnimateIn() {
  if (!UIController::instance->IsLoadingOverlayShowing()) return Enter();
  // The object stays active while it waits and is merely transparent, so that the routine can show
  // it later.
  Object().GetOrAddComponent<FadeGroup>()->alpha = 0;
  StartRoutine(EnterOnceLoaded());
}

Routine UIPopup::EnterOnceLoaded() {
  co_await Until([] { return !UIController::instance->IsLoadingOverlayShowing(); });
  // `Hide` may have been called during the wait. Its fade-out is then under way, and setting alpha
  // back to 1 would make the popup flash up.
  if (hiding) co_return;
  Object().GetOrAddComponent<FadeGroup>()->alpha = 1;
  Enter();
}

// Popups also come and go while the game is paused, so their tweens run in real time.
void UIPopup::Enter() {
  // An animator replaces both tweens, so `overlayAlpha` and `contentScale` have no effect on such
  // a popup.
  if (animator) return animator->Play("Show");
  if (overlay) tween::Fade(overlay, overlayAlpha, kDimSeconds).Unscaled();
  // Grows from nothing to `contentScale`; the OutBack curve goes slightly past that size and
  // settles back.
  content->SetLocalScale(Vec3(0));
  tween::Scale(content, contentScale, kOpenSeconds).Ease(Ease::OutBack).Unscaled();
}

void UIPopup::ShowAdPicture() {
  if (!adType) {
    if (generalImage) generalImage->SetActive(true);
    return;
  }
  // Its answer plays a video, and looks it.
  if (button1) button1->SetStyle(engine::ButtonStyle::Orange);
  if (adAvailableWaiter) adAvailableWaiter->SetAdType(*adType);
  if (!adPopupImageBackgroundContainer) return;
  for (const Ref<SceneObject>& picture : adPopupImageBackgroundContainer->Children()) {
    // The child whose name equals the ad type's enum name is shown and its siblings are hidden.
    // Renaming either side breaks the match, and a type without a picture leaves them all hidden.
    picture->SetActive(picture->Name() == EnumName(*adType));
  }
}

void UIPopup::Confirm(const PopupOptions& options) {
  if (button1) ReplaceAction(*button1, options.yesEvent);
  WriteIfGiven(button1Text, options.okButtonText);
  if (button2) {
    ReplaceAction(*button2, options.cancelEvent);
    // No cancel action means a question with a single answer. An empty lambda counts as an action
    // and keeps the button.
    if (!options.cancelEvent) button2->Object().SetActive(false);
  }
  WriteIfGiven(button2Text, options.cancelButtonText);
  // For this button an empty label means no label: `WriteIfGiven` would leave the template's word
  // standing, so the text object is switched off.
  if (button2Text && options.cancelButtonText.empty()) button2Text->Object().SetActive(false);
  WireLink(buttonLearnMore, buttonLearnMoreText, options.learnMore);
  WireLink(buttonLearnMore2, buttonLearnMoreText2, options.learnMore2);
  if (options.icon && iconImage) iconImage->sprite = options.icon;
}

void UIPopup::Hide() {
  // Sets the flag and tests its old value in one step, so a second press cannot save, play the
  // sound or raise the events again.
  if (std::exchange(hiding, true)) return;
  // Comes before `FollowUpOnClosed`, which may bring up something new while this object is still
  // fading.
  UIController::instance->RemovePopup(type);
  AnimateOut();
  AudioController::instance->PlaySFX(SFX::Sound1);
  FollowUpOnClosed(type);
  // Saving after the follow-up puts whatever it changed at once into the same save.
  SaveStore().SaveGame();
  // The object is destroyed when the fade ends, so listeners can still read the popup here.
  OnPopupHideEvent.Raise();
  OnPopupHideStaticEvent.Raise();
}

// The overlay goes at once while the rest fades. Without an animator the root also shrinks; with
// one it just fades. The completion holds `root` and not this component, and destroys the object
// after `kCloseSeconds`.
void UIPopup::AnimateOut() {
  const Ref<SceneObject> root = Object();
  const Ref<FadeGroup> group = root->GetOrAddComponent<FadeGroup>();
  group->interactable = false;
  if (overlay) overlay->Object().SetActive(false);
  if (!animator) tween::Scale(root, kClosedScale, kCloseSeconds).Unscaled();
  tween::FadeAll(group, 0, kCloseSeconds).Unscaled().OnComplete([root] { root->Destroy(); });
}

// Destroys the object immediately, with none of the saving, events or follow-up that `Hide` does.
void UIPopup::AnimationHideComplete() {
  log::Info("Hide complete, destroying");
  Object().Destroy();
}

void UIPopup::OpenPopup(PopupType popupType) { UIController::instance->Popup(popupType); }

void UIPopup::OpenURL(const std::string& url) {
  const bool mail = url.starts_with("mailto:");
  // The answer arrives through a static event, so it needs no popup to be still open. `mail` is
  // worked out beforehand, from the "mailto:" prefix, and travels with it.
  platform::LinkOpener::Get().Open(url, [mail](bool opened) { OnLinkOpened.Raise(opened, mail); });
}

}  // namespace game
