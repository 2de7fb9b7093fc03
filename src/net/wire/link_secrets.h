#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

using ScrambleTable = std::array<std::uint8_t, 263>;

/// What the game and its servers must agree on. Never logged.
struct LinkSecrets {
  static constexpr std::string_view kDefaultKey = "quorbanek";

  /// From the two settings. With no table given it follows from the key. Throws
  /// `std::invalid_argument` for a table that is not 263 bytes in hexadecimal.
  static LinkSecrets From(std::string_view sharedKey = kDefaultKey, std::string_view tableHex = {});

  /// Opens the relay, and names the game to both servers.
  std::string sharedKey;
  /// Scrambles the frames of the game-server link. That deters a glance; it is not encryption.
  ScrambleTable scrambleTable{};
};

}  // namespace net
