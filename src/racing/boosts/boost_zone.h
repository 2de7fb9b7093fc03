#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace game {

/// A pad on the track that boosts every car that drives over it.
class BoostZone : public Component, public ContactListener {
 public:
  static void Describe(Schema<BoostZone>& schema);

  void OnTriggerEnter(Collider& other) override;

 private:
  Template<> boostPrefab;
};

}  // namespace game
