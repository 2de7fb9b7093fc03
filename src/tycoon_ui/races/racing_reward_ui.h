#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"
#include "racing/entry/racing_reward.h"

namespace game {

/// A prize on the track. The local player's car picks it up once, whatever else touches it.
class RacingRewardUI : public Component, public ContactListener {
 public:
  static void Describe(Schema<RacingRewardUI>& schema);

  void OnTriggerEnter(Collider& other) override;
  void DestroyAfterDelay();

  RacingReward reward;
  Ref<ParticleSystem> effect;
  /// Hidden as the car takes it.
  Ref<SceneObject> model;

 private:
  bool collected = false;
};

/// A race's row of icons for one kind of prize, lit one by one as they are picked up.
class RacingRewardsCounterUI : public Component {
 public:
  static void Describe(Schema<RacingRewardsCounterUI>& schema);

  void OnEnable() override;
  void UpdateUI();

  CurrencyType type = CurrencyType::Cash;
  std::vector<Ref<Image>> rewardIcons;
};

}  // namespace game
