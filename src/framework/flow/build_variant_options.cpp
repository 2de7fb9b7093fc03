/*
 * Sets the active state of its object at creation, from the flags and the device's system. Debug
 * builds leave the object as it is.
 */
#include "framework/flow/build_variant_options.h"

#include "engine/content/schema.h"
#include "platform/device_info.h"
#include "platform/storage/settings.h"

namespace game {

void BuildVariantOptions::Describe(Schema<BuildVariantOptions>& schema) {
  schema.Field("enabledInReleaseBuild", &BuildVariantOptions::enabledInReleaseBuild);
  schema.Field("enabledInAndroid", &BuildVariantOptions::enabledInAndroid);
  schema.Field("enabledInIOS", &BuildVariantOptions::enabledInIOS);
}

void BuildVariantOptions::OnCreate() {
  if (platform::Settings::Get().IsDebug()) return;
  const platform::DeviceInfo& device = platform::DeviceInfo::Get();
  // With only Android ticked, an iOS device fails all three tests and its object keeps the state
  // it had.
  const bool applies = (enabledInAndroid && device.isAndroid) || (enabledInIOS && device.isIOS) ||
                       (!enabledInAndroid && !enabledInIOS);
  if (applies) Object().SetActive(enabledInReleaseBuild);
}

}  // namespace game
