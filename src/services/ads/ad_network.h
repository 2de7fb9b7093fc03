#pragma once

#include <functional>

#include "framework/engine_names.h"
#include "services/ads/ad_type.h"

namespace game {

/// One source of rewarded videos. `AdsController` keeps them in a list and turns to the next one
/// after each request.
class AdNetwork : public Component {
 public:
  using AdType = game::AdType;
  using Action = std::function<void()>;

  static void Describe(Schema<AdNetwork>& schema);

  virtual bool AdIsReady(AdType type) = 0;
  /// Plays a video. Exactly one of the two actions runs, once, on a later frame: `finished` when
  /// the reward was earned, `failed` otherwise. Either may be empty.
  virtual void WatchAd(AdType type, Action finished, Action failed) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual std::string GetAdUnitId(AdType type) const = 0;

  std::string title;
  AdType adTypeCurrent = AdType::DoubleIdle;
  std::string adUnitId;
  bool adIsLoading = false;
  bool initialized = false;
};

}  // namespace game
