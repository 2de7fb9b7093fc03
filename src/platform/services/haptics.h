#pragma once

namespace platform {

enum class HapticKind { LightImpact, Selection, Success };

/// The device's vibration motor.
class Haptics {
 public:
  static Haptics& Get();
  virtual ~Haptics() = default;

  /// Does nothing on a device that cannot.
  virtual void Play(HapticKind kind) = 0;
};

}  // namespace platform
