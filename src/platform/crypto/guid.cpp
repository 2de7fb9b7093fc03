/*
 * Builds random 128-bit identifiers, from the system's secure source or from a given generator,
 * and prints them as hexadecimal. Both factories fill sixteen octets and hand them to the private
 * constructor, which sets the fixed bits.
 */
#include "platform/crypto/guid.h"

#include <algorithm>

#include "engine/core/random.h"
#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"

namespace platform {

Guid::Guid(const Octets& randomOctets) : octets(randomOctets) {
  // The version and variant bits that RFC 4122 gives a random identifier.
  octets[6] = (octets[6] & 0x0F) | 0x40;
  // Keeps the low six bits: 0xFF becomes 0xBF.
  octets[8] = (octets[8] & 0x3F) | 0x80;
}

Guid Guid::Secure() {
  Octets octets;
  std::ranges::copy(SecureRandomBytes(octets.size()), octets.begin());
  return Guid(octets);
}

Guid Guid::DrawnFrom(engine::Random& random) {
  Octets octets;
  for (std::uint8_t& octet : octets) octet = static_cast<std::uint8_t>(random.NextBits());
  return Guid(octets);
}

std::string Guid::ToText() const {
  std::string text = ToDigits();
  // Goes from back to front, so that a hyphen put in at 20 does not shift 16, 12 or 8.
  for (const size_t position : {20, 16, 12, 8}) text.insert(position, "-");
  return text;
}

std::string Guid::ToDigits() const { return ToHex(octets); }

}  // namespace platform
