#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace game {

/// A gate on the route of the bots, numbered by its place among its siblings.
class AICheckpoint : public Component, public ContactListener {
 public:
  void OnStart() override { number = Object().SiblingIndex(); }
  void OnTriggerEnter(Collider& other) override;

 private:
  int number = 0;
};

}  // namespace game
