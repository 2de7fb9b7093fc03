#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kLoopbackHost = "127.0.0.1";
inline constexpr std::string_view kAnyHost = "0.0.0.0";

/// A host name or IPv4 address, and a port. To a listener, port 0 means any free one.
struct Endpoint {
  std::string host{kLoopbackHost};
  int port = 0;

  /// Reads "host:port": exactly one colon, and a 32-bit number after it.
  static std::optional<Endpoint> Parse(std::string_view text);

  std::string ToString() const;
  bool HasValidPort() const { return port >= 0 && port <= 0xFFFF; }
  bool operator==(const Endpoint&) const = default;
};

}  // namespace platform
