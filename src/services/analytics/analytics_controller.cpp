/*
 * Turns game events into messages for four sinks, each with its own names and parameter shapes.
 * The Log methods build JSON, enrich it through WithSegment and WithProgress, and send it. Social
 * and Engine messages go straight to the service, while those for Attribution and App pass through
 * helpers that drop them until the matching flag is set during Initialize. Much of this reads
 * PlayerController::instance unchecked, so the player must exist before events are logged.
 */
#include "services/analytics/analytics_controller.h"

#include "framework/player/player_controller.h"
#include "net/wire/public_player_key.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_settings.h"
#include "platform/storage/settings.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission_controller.h"

namespace game {
namespace {

using platform::AnalyticsService;
using Sink = platform::AnalyticsSink;

constexpr std::string_view kAttributionKeySetting = "attributionKey";

// The name is copied into the message, so the caller's view need only last for this call.
// `valueToSum` travels beside the parameters, not among them.
void Send(Sink sink, std::string_view name, Json parameters = Json::Object(),
          std::optional<double> valueToSum = std::nullopt) {
  AnalyticsService::Get().Send(sink, {std::string(name), std::move(parameters), valueToSum});
}

Json WithSegment(Json parameters) {
  parameters.Set("segment", PlayerController::GetSegment());
  return parameters;
}

// League and mission are optional: without their controllers, or with no current mission, the keys
// are left out instead of being sent empty. The player controller is not optional here.
Json WithProgress(Json parameters) {
  const Player& player = PlayerController::instance->GetPlayer();
  parameters.Set("playtime", player.timePlayed);
  if (LeagueController::Instance) {
    parameters.Set("progress", LeagueController::Instance->GetCurrentLeagueLevel());
  }
  parameters.Set("session", player.sessionsPlayed);
  if (MissionController::instance && MissionController::instance->GetCurrentMission()) {
    parameters.Set("mission", MissionController::instance->ActiveMissionId());
  }
  parameters.Set("gems", PlayerController::instance->GetCurrency(CurrencyType::Gems));
  return parameters;
}

// Makes every value a string. Strings are skipped because dumping them would add JSON quotes;
// numbers go through ToText, and the rest is dumped, so a boolean true becomes "true".
Json AsTexts(Json parameters) {
  for (auto& [key, value] : parameters.AsObject()) {
    if (value.IsString()) continue;
    value = value.IsNumber() ? ToText(value.AsDouble()) : value.Dump();
  }
  return parameters;
}

}  // namespace

void AnalyticsController::OnCreate() { BecomeInstance(*this, instance); }

// Each return to the foreground comes here, so it either reports another activation or, if the
// social sink has not started, tries to start it again.
void AnalyticsController::OnApplicationPause(bool paused) {
  if (!paused) InitializeFacebook();
}

void AnalyticsController::Initialize() {
  InitializeFirebase();
  InitializeFacebook();
  InitializeAppsflyer();
  initialized = true;
  log::Info("Analytics initialized");
}

// The flag follows the answer, not the request: app events logged before the callback reports
// success are dropped, not queued. WhileAlive is needed because the callback writes to a member.
void AnalyticsController::InitializeFirebase() {
  AnalyticsService::Get().Start(Sink::App, "", WhileAlive([this](bool isAvailable) {
                                  serviceFirebaseInitialized = isAvailable;
                                  if (!isAvailable) log::Error("App analytics are unavailable.");
                                }));
}

// An activation is sent at once when the sink is already running, otherwise when its start
// succeeds. The callback captures nothing, so unlike the app sink's it needs no WhileAlive.
void AnalyticsController::InitializeFacebook() {
  const auto activateApp = [](bool isAvailable) {
    if (isAvailable) Send(Sink::Social, "ActivateApp");
  };
  if (AnalyticsService::Get().IsStarted(Sink::Social)) {
    activateApp(true);
  } else {
    AnalyticsService::Get().Start(Sink::Social, "", activateApp);
  }
}

void AnalyticsController::InitializeAppsflyer() {
  const std::string key = platform::Settings::Get().Key(kAttributionKeySetting);
  AnalyticsService::Get().Start(Sink::Attribution, key, [](bool) {});
  // Set as soon as the start is requested, without waiting for its result, so attribution events
  // are handed to the service from here on.
  serviceAppsflyerInitialized = true;
}

void AnalyticsController::LogEvent(std::string_view name, Json parameters, bool sendToAppsflyer) {
  log::Info("Logging event: {}", name);
  // Social and Engine receive these values with their JSON types. Attribution and App receive the
  // same fields turned into text.
  parameters = WithProgress(WithSegment(std::move(parameters)));
  Send(Sink::Social, name, parameters);
  Send(Sink::Engine, name, parameters);
  if (sendToAppsflyer) SendToAttribution(name, parameters);
  SendToApp(name, AsTexts(parameters));
}

// Each sink gets a different shape: Social only `param1` with the segment, Engine the bare pair,
// Attribution the pair with the segment, and App the pair with the progress fields but no segment.
void AnalyticsController::LogCustomEvent(std::string_view name, std::string_view param1,
                                         std::string_view param2, bool sendToAppsflyer) {
  const Json both = Json::Object({{"param1", param1}, {"param2", param2}});
  Send(Sink::Social, name, WithSegment(Json::Object({{"param1", param1}})));
  Send(Sink::Engine, name, both);
  if (sendToAppsflyer) SendToAttribution(name, WithSegment(both));
  SendToApp(name, WithProgress(both));
}

void AnalyticsController::LogAdRequestedEvent(std::string_view type) {
  Send(Sink::Social, "AdRequested", WithSegment(Json::Object({{"type", type}})));
  Send(Sink::Engine, "AdRequested", Json::Object({{"param1", type}}));
  SendToApp("rewarded_video_started", Json::Object({{"type", type}}));
}

void AnalyticsController::LogWatchedAdEvent(std::string_view type,
                                            const std::optional<AdPaidValue>& paidValue,
                                            std::string_view adapterClassName) {
  const Json typeAndSegment = WithSegment(Json::Object({{"type", type}}));
  Send(Sink::Social, "AdWatched", typeAndSegment);

  Json completion = WithProgress(typeAndSegment);
  // Without a paid value all four revenue keys are left out, the adapter name included; the
  // completion is still sent.
  if (paidValue) {
    completion.Set("Value", paidValue->micros);
    completion.Set("Precision", paidValue->precision);
    completion.Set("CurrencyCode", paidValue->currencyCode);
    completion.Set("MediationAdapterClassName", adapterClassName);
  }
  SendToApp("rewarded_video_completed", std::move(completion));

  SendToAttribution("ad_watched",
                    WithSegment(Json::Object({{"ad_type", type}, {"af_quantity", "1"}})));
  Send(Sink::Engine, "AdWatched", Json::Object({{"param1", type}}));
}

void AnalyticsController::LogSoftIAPPurchase(std::string_view iapId, float value,
                                             std::string_view currencyCode) {
  Json product = Json::Object({{"iap", iapId}, {"currency", currencyCode}});
  Send(Sink::Social, "soft_purchase", WithSegment(product), value);
  // Added only after the social message, which carries the amount as its value to sum. Attribution
  // gets no such value and needs it among the parameters.
  product.Set("value", value);
  SendToAttribution("soft_purchase", WithSegment(product));
}

void AnalyticsController::LogIAPPurchase(std::string_view iapId, float value,
                                         std::string_view currencyCode) {
  log::Info("Logging IAP Purchase");
  // The setting defaults to false, so unless the remote settings turn it on, no sink is told of
  // the purchase.
  if (platform::RemoteSettings::Get().GetBool("FacebookManualIAPLoggingEnabledAndroid", false)) {
    Send(Sink::Social, "Purchase",
         WithSegment(Json::Object({{"currency", currencyCode}, {"iap", iapId}})), value);
  }
  log::Info("IAP: Logging Done");
}

void AnalyticsController::SendToAttribution(std::string_view name, const Json& parameters) const {
  if (serviceAppsflyerInitialized) Send(Sink::Attribution, name, AsTexts(parameters));
}

// The user id is offered before each event, so it reaches the service ahead of the first event
// sent once the player has a GUID.
void AnalyticsController::SendToApp(std::string_view name, Json parameters) {
  if (!serviceFirebaseInitialized) return;
  SetUserId();
  Send(Sink::App, name, std::move(parameters));
}

// An empty GUID leaves everything unset, and the next app event tries again.
void AnalyticsController::SetUserId() {
  if (PlayerController::instance->GetGUID().empty()) return;
  // The GUID is the player's key to the daily challenge: the service learns only a one-way key of
  // it.
  userId = net::PublicPlayerKey(PlayerController::instance->GetGUID());
  SetFirebaseUserId();
}

// Passes the id on once per controller. If the sink is not ready, the flag stays false and a later
// call completes the job.
void AnalyticsController::SetFirebaseUserId() {
  if (firebaseUserIdSet || !serviceFirebaseInitialized) return;
  log::Info("Setting the analytics user id");
  AnalyticsService::Get().SetUserId(Sink::App, userId);
  firebaseUserIdSet = true;
}

}  // namespace game
