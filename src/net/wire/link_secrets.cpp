/*
 * Builds the shared secrets from two text settings, parsing the scramble table when one is given
 * and otherwise generating it from the key.
 */
#include "net/wire/link_secrets.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "net/wire/packet.h"
#include "platform/codec/encoding.h"

namespace net {
namespace {

ScrambleTable DeriveTable(std::string_view key) {
  // The key's hash is the seed, so a change to the hash or to the draws below gives another table
  // for the same key.
  engine::Random generator(HashPacketName(key));
  ScrambleTable table;
  for (std::uint8_t& entry : table) entry = static_cast<std::uint8_t>(generator.NextBits());
  return table;
}

ScrambleTable ParseTable(std::string_view hex) {
  const std::optional<engine::Bytes> bytes = platform::FromHex(hex);
  ScrambleTable table;
  // Any other size stops here, before the copy could overrun the table.
  if (!bytes || bytes->size() != table.size()) {
    throw std::invalid_argument("The scramble table must be 526 hexadecimal digits");
  }
  std::ranges::copy(*bytes, table.begin());
  return table;
}

}  // namespace

LinkSecrets LinkSecrets::From(std::string_view sharedKey, std::string_view tableHex) {
  return {std::string(sharedKey), tableHex.empty() ? DeriveTable(sharedKey) : ParseTable(tableHex)};
}

}  // namespace net
