/*
 * Wraps OpenSSL's hashing, key derivation, AES-CBC and random bytes in calls on byte views.
 * Failures of the library throw through Check, whereas a decryption that cannot be finished gives
 * an empty optional. Both AES directions share RunAes, and the key's length picks the cipher.
 */
#include "platform/crypto/crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace platform {
namespace {

using engine::Bytes;
using engine::ByteView;

enum class Direction { Decrypt, Encrypt };

int SizeOf(const auto& bytes) { return static_cast<int>(bytes.size()); }

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The cryptographic library failed");
}

const EVP_CIPHER* CipherFor(ByteView key, ByteView iv) {
  if (iv.size() == kAesBlockSize && key.size() == 16) return EVP_aes_128_cbc();
  if (iv.size() == kAesBlockSize && key.size() == 32) return EVP_aes_256_cbc();
  throw std::invalid_argument("AES needs a key of 16 or 32 bytes and a vector of 16");
}

std::optional<Bytes> RunAes(Direction direction, ByteView key, ByteView iv, ByteView input) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Check(context && EVP_CipherInit_ex(context.get(), CipherFor(key, iv), nullptr, key.data(),
                                     iv.data(), direction == Direction::Encrypt));
  // Padding adds 1 to 16 bytes when encrypting, so 16 bytes of input become 32; the extra block
  // leaves room for it.
  Bytes output(input.size() + kAesBlockSize);
  int bodySize = 0;
  int tailSize = 0;
  Check(EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(), SizeOf(input)));
  // When decrypting, this is where incomplete blocks or malformed padding show, often from a wrong
  // key. That is a matter of input, so it does not throw.
  if (!EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize)) return std::nullopt;
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

Bytes Sha256(ByteView bytes) {
  Bytes digest(SHA256_DIGEST_LENGTH);
  Check(SHA256(bytes.data(), bytes.size(), digest.data()));
  return digest;
}

Bytes HmacSha256(ByteView key, ByteView message) {
  Bytes digest(SHA256_DIGEST_LENGTH);
  // An empty view may hold a null pointer, which OpenSSL's HMAC functions can read as no key given
  // instead of a key of length zero.
  const void* keyBytes = key.empty() ? static_cast<const void*>("") : key.data();
  Check(HMAC(EVP_sha256(), keyBytes, SizeOf(key), message.data(), message.size(), digest.data(),
             nullptr));
  return digest;
}

Bytes Pbkdf2(std::string_view password, ByteView salt, int iterations, size_t size) {
  Bytes key(size);
  // The derivation runs on HMAC-SHA1, not SHA-256; another hash would yield different keys for the
  // same password and salt.
  Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), SizeOf(password), salt.data(), SizeOf(salt),
                               iterations, SizeOf(key), key.data()));
  return key;
}

Bytes AesEncrypt(ByteView key, ByteView iv, ByteView clear) {
  return RunAes(Direction::Encrypt, key, iv, clear).value();
}

std::optional<Bytes> AesDecrypt(ByteView key, ByteView iv, ByteView enciphered) {
  return RunAes(Direction::Decrypt, key, iv, enciphered);
}

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  // Compared with 1 because RAND_bytes can also report failure as -1, which would pass as true.
  Check(RAND_bytes(bytes.data(), SizeOf(bytes)) == 1);
  return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp takes the same time wherever the first difference lies. It needs equal lengths,
  // so the sizes are compared first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform
