#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"

namespace game {

class MinionData;
class SupervisorData;

/// What all shops of one kind share, in every city.
class GarageData : public Asset {
 public:
  static void Describe(Schema<GarageData>& schema);

  Term localizedTitle;
  Term localizedDescription;
  engine::Sprite icon;
  Ref<SupervisorData> supervisor;
  std::vector<Ref<MinionData>> minions;
};

}  // namespace game
