/*
 * Raises the interface's drag threshold in proportion to screen density.
 */
#include "framework/flow/event_system_config.h"

#include "engine/ui/interface.h"
#include "platform/device_info.h"

namespace game {

void EventSystemConfig::OnStart() {
  constexpr float kBaselineDpi = 160;
  engine::Interface& interface = engine::Interface::Get();
  const float threshold = interface.DragThreshold();
  const float scaled = std::trunc(threshold * platform::DeviceInfo::Get().dpi / kBaselineDpi);
  // A threshold of 10 becomes 20 at 320 dpi; at 120 dpi it would be 7, so 10 stays.
  interface.SetDragThreshold(std::max(threshold, scaled));
}

}  // namespace game
