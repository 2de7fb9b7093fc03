/*
 * Turns endpoints into IPv4 addresses for the socket calls, and back. The host stays in network
 * byte order from look-up to printing, while the port is kept in the machine's own order. A
 * background look-up runs the same `Resolve` as a direct one.
 */
#include "platform/sockets/socket_address.h"

#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>

#include "platform/sockets/socket_handle.h"

namespace platform {

SocketAddress SocketAddress::Resolve(const Endpoint& endpoint) {
  if (!endpoint.HasValidPort()) throw SocketError(fmt::format("{} is not a port", endpoint.port));

  // Asking for AF_INET alone is what makes the cast to sockaddr_in below valid.
  const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(endpoint.host.c_str(), nullptr, &hints, &found)) {
    throw SocketError(fmt::format("Could not find {}: {}", endpoint.host, gai_strerror(error)));
  }
  // Takes the first address found, and copies it before the list is freed.
  const std::uint32_t host = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(found);
  return {host, static_cast<std::uint16_t>(endpoint.port)};
}

std::future<SocketAddress> SocketAddress::ResolveInBackground(const Endpoint& endpoint) {
  // The task holds its own copy of the endpoint, as its thread may outlive the caller's. What
  // `Resolve` throws is kept and comes out of the future's `get`.
  std::packaged_task<SocketAddress()> lookUp([endpoint] { return Resolve(endpoint); });
  std::future<SocketAddress> address = lookUp.get_future();
  if (in_addr numeric{}; inet_pton(AF_INET, endpoint.host.c_str(), &numeric) == 1) {
    lookUp();
  } else {
    std::thread(std::move(lookUp)).detach();
  }
  return address;
}

SocketAddress SocketAddress::OfSocket(int descriptor) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) < 0) {
    throw SocketError::Last("read a socket's address");
  }
  return {address.sin_addr.s_addr, ntohs(address.sin_port)};
}

Endpoint SocketAddress::ToEndpoint() const {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &host, text, sizeof text);
  return {text, port};
}

}  // namespace platform
