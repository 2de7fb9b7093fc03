/*
 * Logs the name of the requested pulse, or does nothing while the haptics fault is set.
 */
#include "platform/services/local/local_haptics.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace platform {

void LocalHaptics::Play(HapticKind kind) {
  if (!faults.haptics) engine::log::Info("Haptics (log only): {}", engine::EnumName(kind));
}

}  // namespace platform
