/*
 * Runs rewarded videos one at a time and turns the ad service's callbacks into one action for the
 * caller. `WatchAd` stores the two actions and starts the show, the callbacks only raise shared
 * atomic flags, and `OnUpdate` reads those flags to run one action and drop the other. `showing`
 * marks the span between a request and its outcome, and flags raised outside it start no action.
 * Closing a video loads the next one, while a failed load or show is retried by the next
 * `AdIsReady`.
 */
#include "services/ads/ad_mob.h"

#include "engine/content/schema.h"
#include "framework/save/game_state_controller.h"
#include "platform/storage/settings.h"
#include "services/ads/ads_controller.h"

namespace game {

using platform::RewardedAdService;

void AdNetwork::Describe(Schema<AdNetwork>& schema) {
  schema.Field("title", &AdNetwork::title);
  schema.Readout("adTypeCurrent", [](const AdNetwork& network) {
    return std::string(EnumName(network.adTypeCurrent));
  });
  schema.Readout("initialized", [](const AdNetwork& network) { return network.initialized; });
}

void AdMob::Describe(Schema<AdMob>& schema) {
  schema.Extends<AdNetwork>();
  schema.Field("developmentUnitId", &AdMob::developmentUnitId);
  schema.Field("releaseUnitId", &AdMob::releaseUnitId);
}

void AdMob::Initialize() {
  title = "AdMob";
  log::Info("Initializing {}", title);
  RewardedAdService::Get().Initialize(
      WhileAlive([](const std::vector<platform::AdAdapterStatus>& adapters) {
        for (const platform::AdAdapterStatus& adapter : adapters) {
          log::Info("Adapter: {}{}", adapter.name,
                    adapter.ready ? " is initialized." : " not ready.");
        }
      }));
  // The first video is only requested here. `initialized` therefore says that setup ran, not that
  // a video is loaded; `AdIsReady` answers that.
  CreateAndLoadRewardedAd();
  initialized = true;
}

void AdMob::CreateAndLoadRewardedAd() {
  const bool isDebug = platform::Settings::Get().IsDebug();
  adUnitId = platform::Settings::Get().Key(isDebug ? "rewardedAdUnitDevelopment" : "rewardedAdUnit",
                                           isDebug ? developmentUnitId : releaseUnitId);
  log::Info("Loading {}", adUnitId);
  // Cleared before `Load`, so that a failure reported straight away is not wiped out. While the
  // load is pending the flag stays false, which keeps a caller polling `AdIsReady` each frame from
  // starting a second load.
  loadFailed->store(false);
  const bool consent = SaveStore().GetDataBool(DataType::GDPRAccepted, GameState::GlobalData);
  rewardedAd = RewardedAdService::Get().Load(adUnitId, !consent, Callbacks());
  log::Info("Callbacks registered");
}

platform::RewardedAdCallbacks AdMob::Callbacks() {
  // The flags are shared, so that a late call after this network is gone harms nothing. The paid
  // value and the next load go through the main thread's frame.
  return {
      .loaded = [] { log::Info("HandleRewardedAdLoaded event received"); },
      .failedToLoad =
          [failed = adFailed, loadFailed = loadFailed](const std::string& message) {
            log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
            failed->store(true);
            loadFailed->store(true);
          },
      .opening = [] { log::Info("HandleRewardedAdOpening event received"); },
      .failedToShow =
          [failed = adFailed, spent = loadFailed](const std::string& message) {
            log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
            failed->store(true);
            spent->store(true);
          },
      .earnedReward =
          [watched = isRewardedAdWatched] {
            log::Info("Rewarded video watched");
            watched->store(true);
          },
      .closed = WhileAlive([this] {
        // Closing without the reward counts as a failure. If `OnUpdate` has already taken the
        // reward flag, `adFailed` is raised here too, but `showing` is false by then and the next
        // `WatchAd` clears it.
        if (!isRewardedAdWatched->load()) adFailed->store(true);
        log::Info("HandleRewardedAdClosed event received");
        CreateAndLoadRewardedAd();
      }),
      .paid = WhileAlive([this](const platform::AdPaidEvent& value) { adValue = value; }),
  };
}

bool AdMob::AdIsReady(AdType /*type*/) {
  const bool ready = rewardedAd && rewardedAd->IsLoaded();
  log::Info("Is ad ready: {}", ready ? "True" : "False");
  // A video that could not be had, or shown, is asked for again, or no later one would ever come.
  if (!ready && loadFailed->load() && !showing) CreateAndLoadRewardedAd();
  return ready;
}

void AdMob::WatchAd(AdType type, Action finished, Action failed) {
  log::Info("Watching ad");
  // Both flags are cleared before the show, or an outcome left from an earlier video would settle
  // this one at once.
  isRewardedAdWatched->store(false);
  adFailed->store(false);
  _finishAction = std::move(finished);
  _failedAction = std::move(failed);
  adTypeCurrent = type;
  showing = true;
  const bool loaded = rewardedAd && rewardedAd->IsLoaded();
  log::Info("Ad loaded: {}", loaded ? "True" : "False");
  if (loaded) {
    rewardedAd->Show();
  } else {
    // The failure is only flagged, so `failed` runs from `OnUpdate` as it does for every other
    // outcome and never inside the caller's own `WatchAd` call.
    adFailed->store(true);
  }
}

void AdMob::OnUpdate() {
  // Outside a show a flag means nothing: a failed load runs no one's action.
  if (!showing) return;
  // Both flags are taken together so neither lingers. If both are set, the reward wins: a video
  // that was watched and then reported a failure still runs `_finishAction`.
  const bool watched = isRewardedAdWatched->exchange(false);
  const bool failed = adFailed->exchange(false);
  if (!watched && !failed) return;
  // The state is reset and the action moved out before it is called, because the action may itself
  // start another video. Clearing afterwards would erase the new request's actions.
  showing = false;
  const Action action = std::exchange(watched ? _finishAction : _failedAction, {});
  _finishAction = {};
  _failedAction = {};
  if (action) action();
}

// Empty for every type: the unit does not depend on the type, and the one in use is kept in
// `adUnitId`.
std::string AdMob::GetAdUnitId(AdType /*type*/) const { return {}; }

// Takes the controller's full path, reward included, and adds the paid value and the ad object
// that the analytics report can use. Calling it on top of a caller's own `RewardedVideoWatched`
// would grant the reward twice.
void AdMob::RewardedVideoWatched() {
  AdsController::instance->RewardedVideoWatched(adTypeCurrent, false, adValue, rewardedAd);
}

}  // namespace game
