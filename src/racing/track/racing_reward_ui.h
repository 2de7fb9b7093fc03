#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"
#include "racing/track/racing_reward.h"

namespace game {

/// A reward pickup on the road, for the human racing on this peer.
class RacingRewardUI : public Component, public ContactListener {
 public:
  static void Describe(Schema<RacingRewardUI>& schema);

  void OnTriggerEnter(Collider& other) override;

 private:
  RacingReward reward;
  /// Plays when it is picked up.
  Ref<ParticleSystem> effect;
  bool collected = false;
};

}  // namespace game
