#pragma once

namespace net {

enum class NetworkConnectionStatus {
  NotConnected,
  Connected,
  /// The server demands a newer game. Final for the run.
  UpdateRequired,
};

}  // namespace net
