#pragma once

#include "framework/engine_names.h"

namespace game {

/// What a track sets for the races on it.
class TrackSettings : public Component {
 public:
  static void Describe(Schema<TrackSettings>& schema);

  int lapCount = 3;
};

}  // namespace game
