#include "services/ads/ads_controller.h"

#include "engine/content/schema.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "racing/entry/race_controller.h"
#include "services/ads/ad_network.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "services/audio/sfx.h"
#include "tycoon/boosters/booster.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr TermAccessor kNotAvailable{"Ads/NotAvailable"};
constexpr TermAccessor kFinanceManagerPays{"Ads/FinanceManagerPays"};

void Notify(const TermAccessor& phrase) { UIController::instance->Notify(phrase()); }

}  // namespace

void AdsController::Describe(Schema<AdsController>& schema) {
  schema.Required("adNetworks", &AdsController::adNetworks);
  schema.Field("mediationIndex", &AdsController::mediationIndex);
}

void AdsController::OnCreate() { BecomeInstance(*this, instance); }

void AdsController::Initialize() {
  log::Info("Initializing Ad Networks");
  currentAdNetwork = adNetworks.at(mediationIndex);
  for (const Ref<AdNetwork>& network : adNetworks) network->Initialize();
  const bool consent = SaveStore().GetDataBool(DataType::GDPRAccepted, GameState::GlobalData);
  log::Info("{}", consent ? "Consent given" : "Consent not given");
  log::Info("Ad networks initialized");
  initialized = true;
}

bool AdsController::AdIsReady(AdType type) {
  if (currentAdNetwork->IsInitialized() && currentAdNetwork->AdIsReady(type)) return true;
  NextAdNetwork();
  return false;
}

void AdsController::WatchRewardedVideo(AdType type, Action finished, Action failed) {
  log::Info("Watching ad");
  currentAdNetwork->adTypeCurrent = type;
  StartRoutine(WaitForAd(type, std::move(finished), std::move(failed)));
}

Routine AdsController::WaitForAd(AdType type, Action finished, Action failed) {
  log::Info("Checking readiness");
  for (double waited = 0; !currentAdNetwork->AdIsReady(currentAdNetwork->adTypeCurrent);) {
    waited += Time::UnscaledDelta();
    if (waited > kReadyWaitSeconds) {
      log::Info("Ad not ready, timer overtime.");
      co_await NextFrame();
      break;
    }
    co_await NextFrame();
  }
  UIController& ui = *UIController::instance;
  if (currentAdNetwork->AdIsReady(currentAdNetwork->adTypeCurrent)) {
    ui.HidePopup(PopupType::NotificationWithCharacter);
    WatchAd(type, std::move(finished), std::move(failed));
    co_return;
  }
  ui.Dialogue(kNotAvailable(), CharacterController::instance->managerCharacterData);
  if (failed) failed();
}

void AdsController::WatchAd(AdType type, Action finished, Action failed) {
  if (GarageController::FinanceManagerActive()) {
    UIController::instance->Notify(kFinanceManagerPays(),
                                   CharacterController::instance->financeManagerCharacterData);
    if (finished) return finished();
    return RewardedVideoWatched(type);
  }
  AnalyticsController::instance->LogAdRequestedEvent(EnumName(type));
  log::Info("Watching ad from {}", currentAdNetwork->title);
  currentAdNetwork->WatchAd(type, std::move(finished), std::move(failed));
  NextAdNetwork();
  UIController::instance->HidePopup(PopupType::Notification);
}

void AdsController::NextAdNetwork() {
  mediationIndex = (mediationIndex + 1) % static_cast<int>(adNetworks.size());
  currentAdNetwork = adNetworks[mediationIndex];
}

bool AdsController::GetAdIsLoading() const { return currentAdNetwork->adIsLoading; }

AdType AdsController::GetAdTypeCurrent() const { return currentAdNetwork->adTypeCurrent; }

void AdsController::RewardedVideoWatched(AdType type, bool skipAnalytics) {
  log::Info("RewardedVideoWatched");
  UIController::instance->HidePopup(PopupType::Notification);
  GrantReward(type);
  // TODO(PromotedAdController): AdWatchedReport(type).
  AnalyticsController& analytics = *AnalyticsController::instance;
  if (GarageController::FinanceManagerActive()) {
    analytics.LogEvent("ad_watched_skipped", Json::Object({{"type", EnumName(type)}}), true);
  } else if (!skipAnalytics) {
    // The local network reports no paid value.
    analytics.LogWatchedAdEvent(EnumName(type), {}, {});
  }
  log::Info("OnAdWatchedEvent");
  if (OnAdWatchedEvent.HasSubscribers()) {
    log::Info("Firing");
    OnAdWatchedEvent.Raise();
  }
  AudioController::instance->PlaySFX(SFX::Fanfare1);
}

void AdsController::GrantReward(AdType type) {
  namespace phrases = ScriptLocalization::Phrases_Manager;
  GarageController& garage = *GarageController::instance;
  switch (type) {
    case AdType::DoubleIdle:
      return garage.CollectIdleCoinsMultiplied(3);
    case AdType::CustomersSpawn:
      garage.SpawnCustomers(20);
      return Notify(phrases::CustomerRushActivated);
    case AdType::FastService:
      garage.AddBooster({BoosterType::FastService, 120});
      return Notify(phrases::FastServiceActivated);
    case AdType::FastManager:
      garage.AddBooster({BoosterType::FastManager, 180});
      Notify(phrases::SuperManagerActivated);
      if (LevelSettings::instance && LevelSettings::instance->manager) {
        LevelSettings::instance->manager->SetupSuperManager();
      }
      superManagerEnds.push_back(
          Booster::OnBoosterDisabledEvent.Subscribe([this] { DisableSuperManager(); }));
      return;
    case AdType::RaceResults:
      return RaceController::instance->CollectRaceResultsMultiplied(2);
    case AdType::CashBoost:
      return garage.AddCashBoost();
    case AdType::CarSpawn:
      garage.SpawnCars(10);
      return Notify(phrases::RacerMeetActivated);
    case AdType::RocketFuel:
      garage.AddBooster({BoosterType::RocketFuel, 120});
      return Notify(phrases::RocketFuelActivated);
    case AdType::RaceRewards:
      return RaceController::instance->ClaimRacingPointReward(3);
    case AdType::BoostInflow:
    case AdType::DailyReward:
      return;
  }
}

void AdsController::DisableSuperManager() {
  if (GarageController::instance->GetBooster(BoosterType::FastManager).active) return;
  if (LevelSettings::instance && LevelSettings::instance->manager) {
    LevelSettings::instance->manager->SetupDefaultManager();
  }
  superManagerEnds.clear();
}

}  // namespace game
