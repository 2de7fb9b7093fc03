#pragma once

#include <optional>
#include <string_view>

#include "engine/core/bytes.h"

namespace platform {

inline constexpr size_t kAesBlockSize = 16;

engine::Bytes Sha256(engine::ByteView bytes);
engine::Bytes HmacSha256(engine::ByteView key, engine::ByteView message);

/// PBKDF2 with HMAC-SHA1.
engine::Bytes Pbkdf2(std::string_view password, engine::ByteView salt, int iterations, size_t size);

/// AES in CBC mode with PKCS#7 padding. Both throw `std::invalid_argument` unless the key has 16
/// or 32 bytes and the initialisation vector 16.
engine::Bytes AesEncrypt(engine::ByteView key, engine::ByteView iv, engine::ByteView clear);
/// Gives nothing when the length or the padding is wrong.
std::optional<engine::Bytes> AesDecrypt(engine::ByteView key, engine::ByteView iv,
                                        engine::ByteView enciphered);

/// From the system's cryptographic source.
engine::Bytes SecureRandomBytes(size_t count);

/// Compares in a time that does not tell where two secrets differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace platform
