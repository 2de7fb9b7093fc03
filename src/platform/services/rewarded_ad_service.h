#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// What a shown video earned, as the ad service estimates it.
struct AdPaidEvent {
  std::int64_t micros = 0;
  std::string precision;
  std::string currencyCode;
};

/// The calls that one rewarded video makes over its life. Any of them may come from another thread.
struct RewardedAdCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void()> earnedReward;
  std::function<void()> closed;
  std::function<void(const AdPaidEvent& value)> paid;
};

/// One rewarded video, from its request until it is closed. It is shown at most once.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual bool IsLoaded() const = 0;
  /// Does nothing unless it is loaded.
  virtual void Show() = 0;
  /// The partner network that filled it; empty when unknown.
  virtual std::string MediationAdapterClassName() const = 0;
};

/// An ad partner that the service mediates, and whether it has started.
struct AdAdapterStatus {
  std::string name;
  bool ready = false;
};

/// The ad-mediation service of rewarded videos.
class RewardedAdService {
 public:
  static RewardedAdService& Get();
  virtual ~RewardedAdService() = default;

  virtual void Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> onDone) = 0;
  /// Whether the player agreed to ads chosen by what is known of them.
  virtual void SetConsent(bool personalised) = 0;
  /// Starts loading a video; its callbacks say how it goes. `nonPersonalised` is the request's
  /// own consent flag.
  virtual std::shared_ptr<RewardedAd> Load(const std::string& unitId, bool nonPersonalised,
                                           RewardedAdCallbacks callbacks) = 0;
};

}  // namespace platform
