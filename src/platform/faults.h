#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The steps by which a file is read or replaced.
enum class FileStep { Read, Create, Write, Sync, Rename, SyncFolder };

/// What a test has told the device and the outside services to get wrong. Each service looks here
/// whenever it is used, so a fault can come and go during a run.
struct Faults {
  /// Asked before each step on a file of the data folder; true makes the step fail. A failing
  /// write stores half of its bytes first, as a full disk would.
  std::function<bool(FileStep step, std::string_view name)> file;

  /// Every HTTP request ends without a reply.
  bool http = false;
  /// Only the built-in defaults are known.
  bool remoteSettings = false;
  /// No sink becomes ready, and events are lost.
  bool analytics = false;
  bool notifications = false;
  bool review = false;
  bool haptics = false;
  /// Keys can be neither read nor stored.
  bool keyStorage = false;
  bool links = false;
  /// Rewarded videos fail to load; or they load, and then fail to show.
  bool adLoad = false;
  bool adShow = false;
  /// The store does not start, or, once started, declines every payment.
  bool store = false;
};

}  // namespace platform
