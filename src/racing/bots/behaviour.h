#pragma once

#include "framework/engine_names.h"

namespace game {

/// Something that a bot does for a while, on top of following its route.
class Behaviour : public Asset {
 public:
  enum class Type {
    Default,
    ForcedSteer,
    GetNearestPowerup,
    GetNearestPowerupOnSpline,
    GetRandomPowerup,
    FollowTrackCheckpoints,
  };

  static void Describe(Schema<Behaviour>& schema);

  bool SeeksPowerup() const;

  Type type = Type::Default;
  int weight = 0;
  float duration = 0;
  float forcedSteer = 0;
  /// Goes on beyond its duration, until it has got what it is after.
  bool keepUntilReached = false;
};

}  // namespace game
