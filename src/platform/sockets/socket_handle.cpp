/*
 * Owns socket descriptors, waits on them with poll, and turns errno into exceptions.
 */
#include "platform/sockets/socket_handle.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

// Reads errno, so call it before anything else can change that.
SocketError SocketError::Last(std::string_view action) {
  return SocketError(
      fmt::format("Could not {}: {}", action, std::system_category().message(errno)));
}

SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept {
  // The socket held until now passes to `other`, whose destructor closes it.
  std::swap(descriptor, other.descriptor);
  return *this;
}

SocketHandle::~SocketHandle() {
  // 0 is a valid descriptor; -1 marks an empty or moved-from handle.
  if (descriptor >= 0) close(descriptor);
}

SocketHandle SocketHandle::OpenStream() {
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) throw SocketError::Last("open a socket");
  return SocketHandle(descriptor);
}

bool WaitForSockets(std::span<SocketWatch> watches, std::chrono::milliseconds timeout) {
  std::vector<pollfd> entries;
  entries.reserve(watches.size());
  for (const SocketWatch& watch : watches) {
    const int events = (watch.forReading ? POLLIN : 0) | (watch.forWriting ? POLLOUT : 0);
    entries.push_back({watch.descriptor, static_cast<short>(events), 0});
  }
  // A timeout of zero only looks, and a negative one waits without limit. If poll fails, the
  // result is false.
  const int readyCount = poll(entries.data(), entries.size(), static_cast<int>(timeout.count()));
  // Poll reports POLLERR and POLLHUP unasked, so any bit counts.
  for (size_t i = 0; i < watches.size(); ++i) watches[i].isReady = entries[i].revents != 0;
  return readyCount > 0;
}

}  // namespace platform
