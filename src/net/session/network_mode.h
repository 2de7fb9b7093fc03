#pragma once

namespace net {

enum class NetworkMode {
  /// Offline: the session is faked on this device.
  Local,
  /// Online, through the relay.
  Client,
  /// Listens for peers and stands in for the relay.
  Server,
  /// Only picks a player id.
  PeerToPeer,
};

}  // namespace net
