/*
 * Hashes the id with SHA-256 and spells the digest as 64 hexadecimal digits.
 */
#include "net/wire/public_player_key.h"

#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"

namespace net {

std::string PublicPlayerKey(std::string_view playerId) {
  return platform::ToHex(platform::Sha256(engine::AsBytes(playerId)));
}

}  // namespace net
