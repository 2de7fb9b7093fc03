/*
 * Runs TCP connections and listeners on non-blocking sockets. `Connect` only starts an attempt,
 * and `HasConnected` is then polled until it returns true or throws. After that, `Send` and
 * `Receive` move what the system can take or give at once, and a count of 0 means to try again
 * later.
 */
#include "platform/sockets/tcp_socket.h"

#include <cerrno>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace platform {
namespace {

// The host is already in network byte order, so only the port is converted.
sockaddr_in ToSystem(SocketAddress address) {
  return {.sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {address.host}};
}

void SwitchOn(const SocketHandle& handle, int level, int option) {
  const int on = 1;
  setsockopt(handle.Descriptor(), level, option, &on, sizeof on);
}

// Reads errno, so it must directly follow the failed call. EAGAIN means the call would have had to
// wait, EINTR that a signal cut it short.
bool ShouldTryLater() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

TcpSocket::TcpSocket(SocketHandle handle) : handle(std::move(handle)) {
  // `this->` matters: the parameter of the same name has been moved from and is empty. TCP_NODELAY
  // sends small messages without holding them back to be joined.
  SwitchOn(this->handle, IPPROTO_TCP, TCP_NODELAY);
  SwitchOn(this->handle, SOL_SOCKET, SO_KEEPALIVE);
}

TcpSocket TcpSocket::Connect(SocketAddress address) {
  TcpSocket socket(SocketHandle::OpenStream());
  const sockaddr_in target = ToSystem(address);
  // A non-blocking connect normally reports EINPROGRESS, which is no failure.
  if (connect(socket.Descriptor(), reinterpret_cast<const sockaddr*>(&target), sizeof target) < 0 &&
      errno != EINPROGRESS) {
    throw SocketError::Last("connect");
  }
  return socket;
}

bool TcpSocket::HasConnected() const {
  SocketWatch watch{.descriptor = Descriptor(), .forReading = false, .forWriting = true};
  // The socket turns writable once the attempt has ended, well or badly; SO_ERROR then tells
  // which.
  if (!WaitForSockets({&watch, 1}, {})) return false;

  int error = 0;
  socklen_t size = sizeof error;
  getsockopt(Descriptor(), SOL_SOCKET, SO_ERROR, &error, &size);
  if (error == 0) return true;
  // `Last` takes its message from errno, so the socket's own error is put there.
  errno = error;
  throw SocketError::Last("connect");
}

size_t TcpSocket::Send(engine::ByteView bytes) {
  // Without MSG_NOSIGNAL, sending on a broken connection would raise SIGPIPE, which by default
  // ends the process.
  const ssize_t count = send(Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (count >= 0) return count;
  if (ShouldTryLater()) return 0;
  throw SocketError::Last("send");
}

std::optional<size_t> TcpSocket::Receive(std::span<std::uint8_t> buffer) {
  const ssize_t count = recv(Descriptor(), buffer.data(), buffer.size(), 0);
  if (count > 0) return count;
  // Zero means that the other side has closed. The buffer must not be empty, since recv could then
  // return 0 on an open connection too.
  if (count == 0) return std::nullopt;
  if (ShouldTryLater()) return 0;
  throw SocketError::Last("receive");
}

bool TcpSocket::WaitUntilReadable(std::chrono::milliseconds timeout) const {
  SocketWatch watch{.descriptor = Descriptor()};
  return WaitForSockets({&watch, 1}, timeout);
}

void TcpSocket::Shutdown() { shutdown(Descriptor(), SHUT_RDWR); }

TcpListener::TcpListener(const Endpoint& endpoint) : handle(SocketHandle::OpenStream()) {
  // A restarted server must get its port back while the old connections still linger.
  SwitchOn(handle, SOL_SOCKET, SO_REUSEADDR);
  const sockaddr_in address = ToSystem(SocketAddress::Resolve(endpoint));
  if (bind(Descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0 ||
      listen(Descriptor(), SOMAXCONN) < 0) {
    throw SocketError::Last("listen on TCP " + endpoint.ToString());
  }
}

std::optional<TcpSocket> TcpListener::Accept() {
  // An accepted socket does not inherit the listener's flags on Linux, so they are given again.
  const int descriptor = accept4(Descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  return TcpSocket(SocketHandle(descriptor));
}

}  // namespace platform
