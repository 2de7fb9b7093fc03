#pragma once

#include "framework/engine_names.h"

namespace game {

/// Keeps its object level with its parent, below it while the parent is upright and above it once
/// overturned, with the rotation it started with.
class FixedOffset : public Component {
 public:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Quat fixedRotation{1, 0, 0, 0};
  /// The height from the parent.
  float offset = 0;
};

}  // namespace game
