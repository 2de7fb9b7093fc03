#pragma once

#include <string>
#include <vector>

namespace platform {

/// Facts about the device and this start of the program. Tests may change them.
struct DeviceInfo {
  static DeviceInfo& Get();
  /// This machine's.
  static DeviceInfo Detect();

  /// "Linux".
  std::string platformName;
  /// The system with its version: "Linux 6.1.0 x86_64".
  std::string systemText;
  std::string model;
  std::string appVersion;
  std::string bundleIdentifier;
  /// Logical pixels to the inch, which is the unit of pointer positions.
  float dpi = 96;
  bool isAndroid = false;
  bool isIOS = false;
  /// The program is the headless match server.
  bool isBatchMode = false;
  /// The command line, without the program's name.
  std::vector<std::string> arguments;
};

}  // namespace platform
