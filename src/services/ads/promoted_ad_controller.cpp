/*
 * Cycles one button through reels of promoted boosts. `SwitchPromotedAd` advances the position and
 * picks an ad that can be used now, `StartPromotionReel` slides it in and starts a timed wait, and
 * the end of that wait switches again. A click moves the camera to the ad's target, and the
 * camera's arrival then touches the matching world trigger or opens the super manager's popup.
 * `_activePromo` is the shared state: it is empty when nothing can be promoted, and then the
 * button is hidden while the wait goes on.
 */
#include "services/ads/promoted_ad_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/flow/game_controller.h"
#include "framework/text/script_localization.h"
#include "services/ads/ads_controller.h"
#include "tycoon/boosts/boost_cooldown_display.h"
#include "tycoon/boosts/world_ad_trigger.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.75f;
constexpr float kSlideDistance = 120;

bool BoosterRuns(BoosterType type) { return GarageController::instance->GetBooster(type).active; }

}  // namespace

void PromotedAdInfo::Describe(Schema<PromotedAdInfo>& schema) {
  schema.Required("cameraTarget", &PromotedAdInfo::cameraTarget);
  schema.Required("icon", &PromotedAdInfo::icon);
  schema.Required("adType", &PromotedAdInfo::adType);
}

void PromotionReelInfo::Describe(Schema<PromotionReelInfo>& schema) {
  schema.Required("interval", &PromotionReelInfo::interval);
  schema.Field("minCycles", &PromotionReelInfo::minCycles);
  schema.Required("promotedAds", &PromotionReelInfo::promotedAds);
}

void PromotedAdController::Describe(Schema<PromotedAdController>& schema) {
  schema.Required("buttonIcon", &PromotedAdController::buttonIcon);
  schema.Required("button", &PromotedAdController::button);
  schema.Required("availablePromotionReels", &PromotedAdController::availablePromotionReels);
  schema.Action("PromotedAdButtonClicked", &PromotedAdController::PromotedAdButtonClicked);
  schema.Action("SwitchPromotedAd", &PromotedAdController::SwitchPromotedAd);
  schema.Readout("promotion", [](const PromotedAdController& self) {
    return self.IsShowingPromotion() ? std::string(EnumName(self._activePromo->adType)) : "";
  });
}

void PromotedAdController::OnCreate() {
  // A second controller removes itself before it subscribes to anything or touches the button.
  if (Instance) return DestroyComponentNow();
  if (availablePromotionReels.empty()) {
    throw std::invalid_argument("PromotedAdController needs at least one reel");
  }
  for (const PromotionReelInfo& reel : availablePromotionReels) {
    // With an interval of zero or less the wait would end at once and the button would switch
    // without rest.
    if (reel.interval <= 0)
      throw std::invalid_argument("A promotion reel needs a positive interval");
  }
  Instance = *this;
  ListenWhileAlive(GameController::OnLevelLoaded, &PromotedAdController::Initialize);
  ShowButton(false);
}

void PromotedAdController::OnEnable() {
  // `_neverInitialized` is cleared in `StartPromotionReel`, so an `Initialize` that had to give up
  // early is tried again at the next enable.
  if (_initWhenEnabled || _neverInitialized) {
    Initialize();
    _initWhenEnabled = false;
  }
}

void PromotedAdController::OnDisable() { _changerRoutine.Stop(); }

void PromotedAdController::Initialize() {
  if (!Object().IsActiveInHierarchy() || !GameController::instance) {
    _initWhenEnabled = true;
    return;
  }
  _activeReelIndex = std::min(_activeReelIndex, int(availablePromotionReels.size()) - 1);
  SwitchPromotedAd();
}

void PromotedAdController::SwitchPromotedAd() {
  // Leaves without starting a new wait, so the cycle rests outside the Tycoon mode until something
  // such as a loaded level calls in again.
  if (GameController::instance->currentGameMode != GameController::Mode::Tycoon) return;
  if (!Object().IsActiveInHierarchy()) {
    _initWhenEnabled = true;
    return;
  }
  // Searched anew at each switch, since triggers can come and go with the level. The availability
  // check and `TriggerOfType` both read this list.
  worldAdTriggers = FindComponents<WorldAdTrigger>();
  const PromotionReelInfo* reel = &availablePromotionReels.at(_activeReelIndex);
  // A reel is left only when its end is passed with `_reelCycles` already at `minCycles`. With
  // three ads and `minCycles` 1, the first step past index 2 returns to 0 and counts one cycle;
  // the second moves to the next reel and resets the count. A lone reel simply repeats.
  if (++_activeAdIndex >= std::ssize(reel->promotedAds)) {
    _activeAdIndex = 0;
    if (_reelCycles < reel->minCycles) {
      ++_reelCycles;
    } else if (availablePromotionReels.size() >= 2) {
      _activeReelIndex = (_activeReelIndex + 1) % int(availablePromotionReels.size());
      _reelCycles = 0;
      // Pointed at the new reel so that both the search and the interval below come from it, not
      // from the reel just finished.
      reel = &availablePromotionReels.at(_activeReelIndex);
    }
  }
  _activePromo = FindAvailablePromotion(*reel);
  _adInterval = reel->interval;
  StartPromotionReel();
}

std::optional<PromotedAdInfo> PromotedAdController::FindAvailablePromotion(
    const PromotionReelInfo& reel) {
  const int count = int(reel.promotedAds.size());
  // The search goes once round the reel from the current position: with three ads and a start of 2
  // it tries 2, 0, 1. Passing the end here does not count as a cycle. An empty reel gives a start
  // of 0, no steps and no promotion.
  const int start = std::clamp(_activeAdIndex, 0, std::max(count - 1, 0));
  for (int step = 0; step < count; ++step) {
    const int index = (start + step) % count;
    if (VerifyPromotionAvailability(reel.promotedAds[index])) {
      _activeAdIndex = index;
      return reel.promotedAds[index];
    }
  }
  return std::nullopt;
}

Ref<WorldAdTrigger> PromotedAdController::TriggerOfType(AdType type) const {
  for (const Ref<WorldAdTrigger>& trigger : worldAdTriggers) {
    if (trigger && trigger->adType == type) return trigger;
  }
  return {};
}

bool PromotedAdController::VerifyPromotionAvailability(const PromotedAdInfo& promo) const {
  const auto triggerIsReady = [this](AdType type) {
    for (const Ref<WorldAdTrigger>& trigger : worldAdTriggers) {
      // One ready trigger of the type is enough. A trigger without a cooldown display does not
      // count as ready.
      if (trigger && trigger->adType == type && trigger->cooldownDisplay &&
          !trigger->cooldownDisplay->onCooldown()) {
        return true;
      }
    }
    return false;
  };
  switch (promo.adType) {
    // Needs no trigger in the world, as a click can open the popup instead. It is offered only
    // while no super manager is at work.
    case AdType::FastManager:
      return !GarageController::instance->SuperManagerActive() &&
             !BoosterRuns(BoosterType::FastManager);
    case AdType::FastService:
      return triggerIsReady(AdType::FastService) && !BoosterRuns(BoosterType::FastService);
    case AdType::CustomersSpawn:
      return triggerIsReady(AdType::CustomersSpawn);
    default:
      // These three types are the only ones a reel may hold. Another one is not noticed at
      // creation but throws when the search reaches it.
      throw std::out_of_range(fmt::format("{} cannot be promoted", EnumName(promo.adType)));
  }
}

void PromotedAdController::StartPromotionReel() {
  const Ref<UiRect> rect = button->GetComponent<UiRect>();
  if (_activePromo) {
    // The icon is copied and the component held by a checked reference, because the callback runs
    // 0.75 seconds later, when `_activePromo` may have changed or the controller may be gone. The
    // swap happens at the far end of the slide, between the way out and the way back.
    const Sprite icon = _activePromo->icon;
    const Ref<PromotedAdController> self = *this;
    tween::Sequence(button)
        .Append(tween::Slide(rect, {kSlideDistance, 0}, kSlideSeconds))
        .AppendCallback([self, icon] {
          if (!self) return;
          self->buttonIcon->sprite = icon;
          self->ShowButton(true);
        })
        .Append(tween::Slide(rect, {0, 0}, kSlideSeconds));
  } else {
    ShowButton(false);
  }
  _neverInitialized = false;
  if (Object().IsActiveInHierarchy()) StartChangingRoutine();
}

void PromotedAdController::StartChangingRoutine() {
  // Stopping the old wait keeps a single one running. Two at once would each switch the ad and
  // start further waits.
  _changerRoutine.Stop();
  _changerRoutine = StartRoutine(PromotionChanger());
}

Routine PromotedAdController::PromotionChanger() {
  co_await Seconds(_adInterval);
  // The handle is dropped before switching, because `SwitchPromotedAd` leads back to
  // `StartChangingRoutine`, which stops whatever the handle holds. That would be this very
  // routine, still running.
  _changerRoutine = {};
  SwitchPromotedAd();
}

void PromotedAdController::PromotedAdButtonClicked() {
  if (!_activePromo) return;
  UIController::instance->MoveCameraTo(_activePromo->cameraTarget);
  _activeTrigger = TriggerOfType(_activePromo->adType);
  if (_activeTrigger) {
    // Touch is turned off while the camera travels and turned on again in `TouchWorldAdTrigger`
    // once the trigger has been touched from code.
    _activeTrigger->ToggleTouchTrigger(false);
    cameraArrival =
        UIController::CameraMoveFinished.Subscribe(WhileAlive([this] { TouchWorldAdTrigger(); }));
  } else if (_activePromo->adType == AdType::FastManager) {
    cameraArrival =
        UIController::CameraMoveFinished.Subscribe(WhileAlive([this] { ShowSuperManagerPopup(); }));
  }
}

void PromotedAdController::TouchWorldAdTrigger() {
  // Ends the subscription after one arrival; otherwise every later camera move would touch the
  // trigger again.
  cameraArrival = {};
  // The trigger may have been destroyed while the camera was on its way.
  if (!_activeTrigger) return;
  _activeTrigger->Touched();
  _activeTrigger->ToggleTouchTrigger(true);
}

void PromotedAdController::ShowSuperManagerPopup() {
  cameraArrival = {};
  UIController::instance->Popup(
      PopupType::YesNo,
      {.question = ScriptLocalization::PopUp_Offer::SuperGarageManagerDescription(),
       .yesEvent =
           [] {
             // No `failed` action is given, so if no video turns up the player gets just the
             // controller's dialogue. A watched one comes back through `AdWatchedReport`, which
             // hides the button.
             AdsController::instance->WatchRewardedVideo(AdType::FastManager, [] {
               AdsController::instance->RewardedVideoWatched(AdType::FastManager);
             });
           },
       .cancelEvent = [] {},
       .okButtonText = ScriptLocalization::General::Get_Reward_(),
       .cancelButtonText = ScriptLocalization::General::Skip_Reward(),
       .subtitle = ScriptLocalization::PopUp_Offer::SuperGarageManagerName(),
       .adType = AdType::FastManager});
}

void PromotedAdController::AdWatchedReport(AdType type) {
  // Only the button is hidden. The promotion and its wait stay as they are, and the next ad that
  // slides in shows the button again.
  if (_activePromo && _activePromo->adType == type) ShowButton(false);
}

void PromotedAdController::ForcePromotedAd(AdType type, float time) {
  _changerRoutine.Stop();
  if (const std::optional<PromotedAdInfo> promo = FindPromotedAdInfo(type)) {
    // A forced ad skips the availability check and stays for `time` seconds instead of the reel's
    // interval. `_activeAdIndex` is untouched, so the reel then resumes from where it was.
    _activePromo = promo;
    _adInterval = time;
    return StartPromotionReel();
  }
  log::Error("Could not find an ad with adType: {} in available promotedAdReels", EnumName(type));
}

// Picks again from the start of the current reel, without sliding the button or restarting the
// wait.
void PromotedAdController::ResetActivePromotionReel() {
  _activeAdIndex = 0;
  _activePromo = FindAvailablePromotion(availablePromotionReels.at(_activeReelIndex));
}

std::optional<PromotedAdInfo> PromotedAdController::FindPromotedAdInfo(AdType type) const {
  const auto inReel = [type](const PromotionReelInfo& reel) -> std::optional<PromotedAdInfo> {
    for (const PromotedAdInfo& promo : reel.promotedAds) {
      if (promo.adType == type) return promo;
    }
    return std::nullopt;
  };
  // The active reel is searched first, so when a type is in several reels its own icon and camera
  // target are preferred. After that, the first reel in the list that has the type decides.
  if (auto promo = inReel(availablePromotionReels.at(_activeReelIndex))) return promo;
  for (const PromotionReelInfo& reel : availablePromotionReels) {
    if (auto promo = inReel(reel)) return promo;
  }
  return std::nullopt;
}

void PromotedAdController::ShowButton(bool shown) { button->SetActive(shown); }

bool PromotedAdController::IsButtonShown() const { return button->IsActive(); }

}  // namespace game
