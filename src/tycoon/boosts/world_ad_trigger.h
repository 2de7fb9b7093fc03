#pragma once

#include "framework/engine_names.h"
#include "services/ads/ad_type.h"

namespace game {

class BoostCooldownDisplay;

/// A thing in the city that offers a boost for a video when it is tapped.
class WorldAdTrigger : public Component {
 public:
  static void Describe(Schema<WorldAdTrigger>& schema);

  void OnEnable() override;

  void Touched();
  void ToggleTouchTrigger(bool enabled);

  AdType adType = AdType::CustomersSpawn;
  Ref<BoostCooldownDisplay> cooldownDisplay;

 private:
  void StartCooldown();

  Term titleLocalized;
  Term subtitleLocalized;
  Ref<Collider> touchTrigger;
};

}  // namespace game
