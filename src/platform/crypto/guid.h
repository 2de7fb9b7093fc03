#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Random;
}

namespace platform {

/// A random 128-bit identifier.
class Guid {
 public:
  /// The game's: secure, except on the virtual clock, where a run must repeat exactly.
  static Guid New();
  /// One that nobody can guess. It needs no running game.
  static Guid Secure();
  static Guid DrawnFrom(engine::Random& random);

  /// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
  std::string ToText() const;
  /// The same digits without hyphens.
  std::string ToDigits() const;

  bool operator==(const Guid&) const = default;

 private:
  using Octets = std::array<std::uint8_t, 16>;

  explicit Guid(const Octets& randomOctets);

  Octets octets;
};

}  // namespace platform
