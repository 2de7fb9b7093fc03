/*
 * Takes a request for a rewarded video from the wait to the reward. `WatchRewardedVideo` polls the
 * current network, `WatchAd` hands it the caller's actions and moves on to the next network, and
 * the caller's `finished` is expected to come back through `RewardedVideoWatched`, which grants,
 * reports and raises the event. An active Finance Manager skips the wait and the video.
 * `mediationIndex` and `currentAdNetwork` change together, so code that needs the network of a
 * running request must not look it up after the rotation.
 */
#include "services/ads/ads_controller.h"

#include "engine/content/schema.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "platform/services/rewarded_ad_service.h"
#include "racing/entry/race_controller.h"
#include "services/ads/ad_network.h"
#include "services/ads/promoted_ad_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kReadyWaitSeconds = 10;
constexpr int kRushCustomers = 20;
constexpr int kRacerMeetCars = 10;
constexpr float kFastServiceSeconds = 120;
constexpr float kSuperManagerSeconds = 180;
constexpr float kRocketFuelSeconds = 120;
constexpr float kRaceResultsMultiplier = 2;
constexpr int kRaceRewardsMultiplier = 3;

void Notify(const TermAccessor& term) { UIController::instance->Notify(term()); }

GarageController& Garage() { return *GarageController::instance; }

}  // namespace

void AdsController::Describe(Schema<AdsController>& schema) {
  schema.Required("adNetworks", &AdsController::adNetworks);
  schema.Field("mediationIndex", &AdsController::mediationIndex);
  schema.Readout("initialized", [](const AdsController& ads) { return ads.initialized; });
  schema.ActionWith<AdType>("WatchRewardedVideo", [](AdsController& ads, AdType type) {
    ads.WatchRewardedVideo(type, [type] { AdsController::instance->RewardedVideoWatched(type); });
  });
}

// The index is checked once here, and `NextAdNetwork` keeps it in range afterwards.
// `currentAdNetwork` is set already at this point, so the getters have a network to read before
// `Initialize` runs.
void AdsController::OnCreate() {
  if (!BecomeInstance(*this, instance)) return;
  if (adNetworks.empty()) throw std::invalid_argument("AdsController needs at least one network");
  if (mediationIndex < 0 || mediationIndex >= std::ssize(adNetworks)) {
    throw std::invalid_argument("AdsController's mediationIndex is outside its networks");
  }
  currentAdNetwork = adNetworks.at(mediationIndex);
}

void AdsController::Initialize() {
  log::Info("Initializing Ad Networks");
  currentAdNetwork = adNetworks.at(mediationIndex);
  // A network may start loading inside this loop, ahead of the `SetConsent` call below. `AdMob`
  // therefore reads the same stored consent itself and passes it with each load.
  for (const Ref<AdNetwork>& network : adNetworks) network->Initialize();
  const bool consent = SaveStore().GetDataBool(DataType::GDPRAccepted, GameState::GlobalData);
  log::Info("{}", consent ? "Consent given" : "Consent not given");
  platform::RewardedAdService::Get().SetConsent(consent);
  log::Info("Ad networks initialized");
  initialized = true;
}

// A question with a side effect: each false answer rotates the networks, so repeated calls try
// them in turn. With a single network the rotation comes back to the same one.
bool AdsController::AdIsReady(AdType type) {
  if (currentAdNetwork->IsInitialized() && currentAdNetwork->AdIsReady(type)) return true;
  NextAdNetwork();
  return false;
}

void AdsController::WatchRewardedVideo(AdType type, Action finished, Action failed) {
  log::Info("Watching ad");
  currentAdNetwork->adTypeCurrent = type;
  // The Finance Manager's owner needs no video, so he waits for none.
  if (GarageController::FinanceManagerActive()) {
    return WatchAd(type, std::move(finished), std::move(failed));
  }
  StartRoutine(WaitForAd(type, std::move(finished), std::move(failed)));
}

Routine AdsController::WaitForAd(AdType type, Action finished, Action failed) {
  log::Info("Checking readiness");
  double timer = 0;
  // Asks the network directly rather than through `AdsController::AdIsReady`, which would rotate
  // on every miss. The wait thus gives one network time to finish its load.
  while (!currentAdNetwork->AdIsReady(currentAdNetwork->adTypeCurrent)) {
    timer += Time::Delta();
    // Only time spent on misses counts, and the limit must be passed, not just reached. At 0.5
    // seconds a frame, twenty misses make exactly 10 and the wait goes on; the twenty-first makes
    // 10.5 and ends it.
    if (timer > kReadyWaitSeconds) {
      log::Info("Ad not ready, timer overtime.");
      co_await NextFrame();
      break;
    }
    co_await NextFrame();
  }
  // Checked once more after the timeout, since the extra frame may have brought the video. It is
  // also the common exit for a wait that succeeded.
  if (currentAdNetwork->AdIsReady(currentAdNetwork->adTypeCurrent)) {
    UIController::instance->HidePopup(PopupType::NotificationWithCharacter);
    WatchAd(type, std::move(finished), std::move(failed));
    co_return;
  }
  UIController::instance->Dialogue(ScriptLocalization::VideoNotAvailable(),
                                   CharacterController::instance->managerCharacterData);
  // The player sees the dialogue in either case; `failed` is empty by default and adds only the
  // caller's own fallback.
  if (failed) failed();
}

void AdsController::WatchAd(AdType type, Action finished, Action failed) {
  // Checked here as well as in `WatchRewardedVideo`, because this method can be called directly
  // and because the manager may become active during the wait. A given `finished` replaces the
  // direct grant, so it has to grant the reward itself.
  if (GarageController::FinanceManagerActive()) {
    UIController::instance->Notify(ScriptLocalization::HereIsTheReward(),
                                   CharacterController::instance->financeManagerCharacterData);
    if (finished) return finished();
    return RewardedVideoWatched(type);
  }
  AnalyticsController::instance->LogAdRequestedEvent(EnumName(type));
  log::Info("Watching ad from {}", currentAdNetwork->title);
  currentAdNetwork->WatchAd(type, std::move(finished), std::move(failed));
  // Rotates only after the request is handed over, so successive videos come from different
  // networks when there are several. The one now playing holds its own actions and is not
  // affected.
  NextAdNetwork();
  UIController::instance->HidePopup(PopupType::Notification);
}

void AdsController::RewardedVideoWatched(AdType type, bool skipAnalytics,
                                         const std::optional<platform::AdPaidEvent>& adValue,
                                         const std::shared_ptr<platform::RewardedAd>& rewardedAd) {
  log::Info("RewardedVideoWatched");
  // An exception is logged and goes no further, so it does not reach the network's update that ran
  // the action. Order matters: the reward comes first, so a failing report cannot cost the player
  // the reward, while a failing grant skips the report, the event and the sound.
  try {
    UIController::instance->HidePopup(PopupType::Notification);
    GrantReward(type);
    if (PromotedAdController::Instance) PromotedAdController::Instance->AdWatchedReport(type);
    ReportWatched(type, skipAnalytics, adValue, rewardedAd);
    log::Info("OnAdWatchedEvent");
    if (OnAdWatchedEvent.HasSubscribers()) {
      log::Info("Firing");
      OnAdWatchedEvent.Raise();
    }
    AudioController::instance->PlaySFX(SFX::Fanfare1);
  } catch (const std::exception& error) {
    log::Error("Exception caught after rewardedvideowatched");
    log::Error("{}", error.what());
    log::Error("while granting the reward of {}", EnumName(type));
  }
}

void AdsController::GrantReward(AdType type) {
  switch (type) {
    case AdType::DoubleIdle:
      // The multiplier is 3, whatever the type's name suggests.
      return Garage().CollectIdleCoinsMultiplied(3);
    // Nothing is granted here for these three types, so whoever asked for the video must do it.
    // They still go through the report and `OnAdWatchedEvent`.
    case AdType::BoostInflow:
    case AdType::DailyReward:
    case AdType::ShopReward:
      return;
    case AdType::CustomersSpawn:
      Garage().SpawnCustomers(kRushCustomers);
      return Notify(ScriptLocalization::Phrases_Manager::CustomerRushActivated);
    case AdType::FastService:
      Garage().AddBooster({.type = BoosterType::FastService, .duration = kFastServiceSeconds});
      return Notify(ScriptLocalization::Phrases_Manager::FastServiceActivated);
    case AdType::FastManager:
      // The booster must be added before `SuperManagerBoosted` subscribes, because
      // `DisableSuperManager` tells by this booster whether the boost is over.
      Garage().AddBooster({.type = BoosterType::FastManager, .duration = kSuperManagerSeconds});
      Notify(ScriptLocalization::Phrases_Manager::SuperManagerActivated);
      return SuperManagerBoosted();
    case AdType::RaceResults:
      return RaceController::instance->CollectRaceResultsMultiplied(kRaceResultsMultiplier);
    case AdType::CashBoost:
      return Garage().AddCashBoost();
    case AdType::CarSpawn:
      Garage().SpawnCars(kRacerMeetCars);
      return Notify(ScriptLocalization::Phrases_Manager::RacerMeetActivated);
    case AdType::RocketFuel:
      Garage().AddBooster({.type = BoosterType::RocketFuel, .duration = kRocketFuelSeconds});
      return Notify(ScriptLocalization::Phrases_Manager::RocketFuelActivated);
    case AdType::RaceRewards:
      return RaceController::instance->ClaimRacingPointReward(kRaceRewardsMultiplier);
  }
}

void AdsController::ReportWatched(AdType type, bool skipAnalytics,
                                  const std::optional<platform::AdPaidEvent>& adValue,
                                  const std::shared_ptr<platform::RewardedAd>& rewardedAd) {
  AnalyticsController& analytics = *AnalyticsController::instance;
  // Comes before the `skipAnalytics` test, so a reward taken without a video is logged under its
  // own event even when the caller asked for no analytics.
  if (GarageController::FinanceManagerActive()) {
    return analytics.LogEvent("ad_watched_skipped", Json::Object({{"type", EnumName(type)}}),
                              /*sendToAppsflyer=*/true);
  }
  if (skipAnalytics) return;
  const std::string adapter = rewardedAd ? rewardedAd->MediationAdapterClassName() : "";
  // The value is sent only together with a known adapter. If either is absent, the view is still
  // logged, with no value and an empty adapter name.
  if (adValue && !adapter.empty()) {
    return analytics.LogWatchedAdEvent(
        EnumName(type), AdPaidValue{adValue->micros, adValue->precision, adValue->currencyCode},
        adapter);
  }
  analytics.LogWatchedAdEvent(EnumName(type), std::nullopt, "");
}

void AdsController::SuperManagerBoosted() {
  // With no level loaded there is no manager to change, but the booster already runs in the garage
  // and its end is still watched.
  if (LevelSettings::instance && LevelSettings::instance->manager) {
    LevelSettings::instance->manager->SetupSuperManager();
  }
  superManagerEnds.push_back(
      Booster::OnBoosterDisabledEvent.Subscribe([this] { DisableSuperManager(); }));
}

void AdsController::DisableSuperManager() {
  // The event does not say which booster ended. If a 120-second FastService ends while the
  // 180-second FastManager still runs, this returns early and the subscriptions stay for the later
  // end.
  if (Garage().GetBooster(BoosterType::FastManager).active) return;
  // Every reward's subscription ends with its booster, whether or not a city is there to change.
  superManagerEnds.clear();
  const bool cityLoaded = LevelSettings::instance && LevelSettings::instance->manager;
  // `SuperManagerActive` is asked separately from the booster: while it holds, the default manager
  // is not put back.
  if (cityLoaded && !Garage().SuperManagerActive()) {
    LevelSettings::instance->manager->SetupDefaultManager();
  }
}

void AdsController::NextAdNetwork() {
  // Wraps at the end: with two networks, index 0 goes to 1, and 1 goes back to 0.
  mediationIndex = mediationIndex + 1 >= std::ssize(adNetworks) ? 0 : mediationIndex + 1;
  currentAdNetwork = adNetworks.at(mediationIndex);
}

// Both getters read the network whose turn it is now. After `WatchAd` that is the next in the
// list, which with several networks is not the one playing.
bool AdsController::GetAdIsLoading() const { return currentAdNetwork->adIsLoading; }

AdType AdsController::GetAdTypeCurrent() const { return currentAdNetwork->adTypeCurrent; }

}  // namespace game
