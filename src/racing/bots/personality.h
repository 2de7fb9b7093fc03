#pragma once

#include "framework/engine_names.h"

namespace game {

class Behaviour;

/// The behaviours that a bot draws from, by their weights.
class Personality : public Asset {
 public:
  static void Describe(Schema<Personality>& schema);

  /// The default, which may be null, when the one drawn cannot start.
  Ref<Behaviour> GetBehaviour(bool holdsPowerup);

 private:
  std::vector<Ref<Behaviour>> behaviours;
  Ref<Behaviour> defaultBehaviour;
  /// The lightest first; made on first use.
  std::vector<std::pair<Ref<Behaviour>, int>> weights;
};

}  // namespace game
