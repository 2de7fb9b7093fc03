#pragma once

namespace net {

/// A bad connection to play on for testing. It acts on the datagrams that a transport receives.
struct NetworkFaults {
  /// The chance in percent that a datagram is lost.
  int packetLoss = 0;
  /// Each datagram is held for `latency` milliseconds and up to `jitter` more.
  int latency = 0;
  int jitter = 0;
};

}  // namespace net
