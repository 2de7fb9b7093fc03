#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"

namespace game {

/// What all shops of one kind share, in every city.
class GarageData : public Asset {
 public:
  static void Describe(Schema<GarageData>& schema);

  Term localizedTitle;
  Term localizedDescription;
  engine::Sprite icon;

  // TODO(SupervisorData): `supervisor`.

  // TODO(MinionData): `minions`.
};

}  // namespace game
