#pragma once

#include <vector>

namespace engine {

/// A function of one number, through keys that rise in time. It is level beyond its ends.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  std::vector<Key> keys;
  /// Rounds the corners, without ever overshooting a key.
  bool smooth = false;
};

}  // namespace engine
