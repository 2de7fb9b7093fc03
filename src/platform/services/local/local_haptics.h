#pragma once

#include "platform/faults.h"
#include "platform/services/haptics.h"

namespace platform {

/// Stands in for a vibration motor: each pulse is recorded in the log.
class LocalHaptics : public Haptics {
 public:
  explicit LocalHaptics(const Faults& faults) : faults(faults) {}

  void Play(HapticKind kind) override;

 private:
  const Faults& faults;
};

}  // namespace platform
