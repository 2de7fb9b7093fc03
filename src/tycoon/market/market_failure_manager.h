#pragma once

#include <map>

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"

namespace game {

/// A way in which the business turns somebody away.
enum class MarketFailureType { NotEnoughGasPumps, SlowService, NotEnoughRacerSlots };

/// When the failures of one kind earn a tip, and what it says.
struct MarketFailureNotificationParameters {
  static void Describe(Schema<MarketFailureNotificationParameters>& schema);

  MarketFailureType marketFailureType = MarketFailureType::NotEnoughGasPumps;
  int reportAmount = 0;
  /// The least seconds between two tips.
  float cooldown = 0;
  Term notificationTextLocalized;
  engine::Sprite notificationIcon;
};

/// Counts the business lost since the level loaded, and points the player at the missing upgrade.
class MarketFailureManager : public Component {
 public:
  static void Describe(Schema<MarketFailureManager>& schema);

  void OnCreate() override;
  void OnEnable() override;

  void ReportMarketFailure(MarketFailureType type);
  void Reset() { activeMarketFailures.clear(); }

  static inline Ref<MarketFailureManager> instance;

 private:
  struct MarketFailure {
    int reports = 0;
    DateTime notificationTimeStamp;
  };

  std::vector<MarketFailureNotificationParameters> notificationParameters;
  std::map<MarketFailureType, MarketFailure> activeMarketFailures;
};

}  // namespace game
