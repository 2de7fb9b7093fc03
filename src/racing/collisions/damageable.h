#pragma once

#include "net/wire/session_packets.h"

namespace game {

/// A component that can be hurt through the colliders of its object, such as `DestroyableObject`.
class Damageable {
 public:
  virtual net::PlayerId OwnerId() const = 0;
  virtual void TakeDamage(float damage) = 0;

 protected:
  ~Damageable() = default;
};

}  // namespace game
