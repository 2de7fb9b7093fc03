#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"
#include "tycoon/staff/mini_mechanic_type.h"

namespace game {

/// The design of one small mechanic of a repair bay.
class MinionData : public Asset {
 public:
  static void Describe(Schema<MinionData>& schema);

  /// Part of its save key, and the number of minions that a shop must have unlocked to have it.
  int id = 0;
  MiniMechanicType type = MiniMechanicType::Welder;
  std::string title;
  std::string effect;
  Term titleLocalized;
  Term effectLocalized;
  Sprite icon;
};

}  // namespace game
