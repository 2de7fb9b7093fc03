#pragma once

#include <chrono>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace platform {

class SocketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  /// The failure of the system call just made, with the system's own words for it.
  static SocketError Last(std::string_view action);
};

/// Owns one socket of the operating system.
class SocketHandle {
 public:
  SocketHandle() = default;
  explicit SocketHandle(int descriptor) : descriptor(descriptor) {}
  SocketHandle(SocketHandle&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  SocketHandle& operator=(SocketHandle&& other) noexcept;
  ~SocketHandle();

  /// An IPv4 stream socket that never blocks.
  static SocketHandle OpenStream();

  int Descriptor() const { return descriptor; }

 private:
  int descriptor = -1;
};

/// One socket to wait on. A closed or failed socket counts as ready, so that its owner finds out.
struct SocketWatch {
  int descriptor = -1;
  bool forReading = true;
  bool forWriting = false;
  bool isReady = false;
};

/// Waits until at least one of the sockets is ready, marks those that are, and tells whether any
/// is.
bool WaitForSockets(std::span<SocketWatch> watches, std::chrono::milliseconds timeout);

}  // namespace platform
