#pragma once

#include "framework/engine_names.h"

namespace game {

/// The race entrance of a city: tapped, it opens the race list once the first shop is open.
class StartRacing : public Component {
 public:
  static void Describe(Schema<StartRacing>& schema);

  void Touched();
};

}  // namespace game
