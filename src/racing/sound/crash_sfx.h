#pragma once

#include "framework/engine_names.h"

namespace engine {
class Sound;
}

namespace game {

class CollisionEventSource;

/// Plays one of its crashes when the car hits something, unless the last is still sounding.
class CrashSfx : public Component {
 public:
  static void Describe(Schema<CrashSfx>& schema);

  void OnEnable() override;

 private:
  void OnCrash();

  Ref<AudioSource> sfx;
  std::vector<Ref<engine::Sound>> crashSfx;
  Ref<CollisionEventSource> collisions;
};

}  // namespace game
