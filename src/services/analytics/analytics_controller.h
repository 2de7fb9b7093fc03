#pragma once

#include "framework/controller.h"

namespace game {

/// What a watched video earned, as the ad service estimates it.
struct AdPaidValue {
  std::int64_t micros = 0;
  std::string precision;
  std::string currencyCode;
};

/// Reports what the player does to four outside providers, each in the form that it wants. One
/// that is not ready is skipped, and no caller ever fails.
class AnalyticsController : public Controller {
 public:
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
  void Initialize() override;

  /// `parameters` is a JSON object; the player's common fields are added to it.
  void LogEvent(std::string_view name, Json parameters = Json::Object(),
                bool sendToAppsflyer = false);
  void LogCustomEvent(std::string_view name, std::string_view param1 = {},
                      std::string_view param2 = {}, bool sendToAppsflyer = false);

  void LogAdRequestedEvent(std::string_view type);
  void LogWatchedAdEvent(std::string_view type, const std::optional<AdPaidValue>& paidValue,
                         std::string_view adapterClassName);
  void LogSoftIAPPurchase(std::string_view iapId, float value, std::string_view currencyCode);
  void LogIAPPurchase(std::string_view iapId, float value, std::string_view currencyCode);

  /// Gives the app-analytics provider the player's identifier, once both are there.
  void SetUserId();

  static inline Ref<AnalyticsController> instance;

 private:
  void InitializeFirebase();
  void InitializeFacebook();
  void InitializeAppsflyer();
  void SetFirebaseUserId();

  void SendToAttribution(std::string_view name, const Json& parameters) const;
  void SendToApp(std::string_view name, Json parameters);

  bool serviceAppsflyerInitialized = false;
  bool serviceFirebaseInitialized = false;
  bool firebaseUserIdSet = false;
  std::string userId;
};

}  // namespace game
