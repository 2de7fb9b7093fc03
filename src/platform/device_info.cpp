/*
 * Gathers the facts about this machine from `uname`, SDL and the DMI product name, with a fallback
 * for the two that can fail.
 */
#include "platform/device_info.h"

#include <fstream>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace platform {
namespace {

std::string SystemText() {
  utsname system{};
  if (uname(&system) != 0) return SDL_GetPlatform();
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Model() {
  std::string model;
  // A missing or unreadable file leaves `model` empty, which the next line turns into "PC".
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return model.empty() ? "PC" : model;
}

}  // namespace

DeviceInfo DeviceInfo::Detect() {
  const std::string platformName = SDL_GetPlatform();
  // Fields not named here keep their defaults: 96 dpi, no batch mode and no arguments.
  return {.platformName = platformName,
          .systemText = SystemText(),
          .model = Model(),
          .appVersion = PISTONPARK_VERSION,
          .bundleIdentifier = "com.kestrova.pistonpark",
          .isAndroid = platformName == "Android",
          .isIOS = platformName == "iOS"};
}

}  // namespace platform
