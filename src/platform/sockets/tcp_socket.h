#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "platform/sockets/socket_address.h"
#include "platform/sockets/socket_handle.h"

namespace platform {

/// One end of a TCP connection. Only `WaitUntilReadable` blocks, and a failure is a `SocketError`.
/// One thread may send while another receives.
class TcpSocket {
 public:
  explicit TcpSocket(SocketHandle handle);

  /// Begins to connect; `HasConnected` tells the outcome.
  static TcpSocket Connect(SocketAddress address);
  /// False while the attempt is under way. Throws once it has failed.
  bool HasConnected() const;

  /// Returns how many of the bytes the system took, which may be none.
  size_t Send(engine::ByteView bytes);
  /// Returns how many bytes had arrived, or nothing once the connection is closed.
  std::optional<size_t> Receive(std::span<std::uint8_t> buffer);
  bool WaitUntilReadable(std::chrono::milliseconds timeout) const;

  /// Ends both directions, which also wakes a thread that waits to read.
  void Shutdown();

  int Descriptor() const { return handle.Descriptor(); }
  Endpoint LocalEndpoint() const { return SocketAddress::OfSocket(Descriptor()).ToEndpoint(); }

 private:
  SocketHandle handle;
};

/// Accepts TCP connections without blocking.
class TcpListener {
 public:
  /// Throws `SocketError` when the endpoint cannot be had.
  explicit TcpListener(const Endpoint& endpoint);

  std::optional<TcpSocket> Accept();

  int Descriptor() const { return handle.Descriptor(); }
  int Port() const { return SocketAddress::OfSocket(Descriptor()).port; }

 private:
  SocketHandle handle;
};

}  // namespace platform
