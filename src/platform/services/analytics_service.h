#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace platform {

/// The providers that are told what the player does, by their roles.
enum class AnalyticsSink { Engine, Social, Attribution, App };

struct AnalyticsEvent {
  std::string name;
  engine::Json parameters = engine::Json::Object();
  /// An amount for the provider to add up, such as a price.
  std::optional<double> valueToSum;
};

/// Takes analytics events. It never fails its caller: what cannot be delivered is lost.
class AnalyticsService {
 public:
  static AnalyticsService& Get();
  virtual ~AnalyticsService() = default;

  /// Starts a provider, with its developer key if it has one. `onDone` hears in a later frame
  /// whether it is available.
  virtual void Start(AnalyticsSink sink, std::string_view key,
                     std::function<void(bool isAvailable)> onDone) = 0;
  virtual bool IsStarted(AnalyticsSink sink) const = 0;
  virtual void SetUserId(AnalyticsSink sink, std::string_view id) = 0;
  virtual void Send(AnalyticsSink sink, const AnalyticsEvent& event) = 0;
};

}  // namespace platform
