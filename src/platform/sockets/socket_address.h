#pragma once

#include <cstdint>
#include <future>

#include "platform/sockets/endpoint.h"

namespace platform {

/// An endpoint whose host has been looked up.
struct SocketAddress {
  /// In network byte order.
  std::uint32_t host = 0;
  std::uint16_t port = 0;

  /// Waits for the name service when the host is a name. Throws `SocketError`.
  static SocketAddress Resolve(const Endpoint& endpoint);
  /// Ready at once for a numeric host. Dropping the future does not wait for the look-up.
  static std::future<SocketAddress> ResolveInBackground(const Endpoint& endpoint);
  /// The address that a socket is bound to.
  static SocketAddress OfSocket(int descriptor);

  Endpoint ToEndpoint() const;
};

}  // namespace platform
