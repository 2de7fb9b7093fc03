/*
 * Enciphers text with AES under a key and vector derived from the pass phrase and a salt setting.
 * Both directions build the same `DerivedKey`. Text is enciphered as UTF-16, and the result
 * travels as Base64.
 */
#include "framework/util/encryption_helper.h"

#include "engine/core/strings.h"
#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/settings.h"

namespace game::EncryptionHelper {
namespace {

constexpr std::string_view kSaltSetting = "profileSalt";
constexpr std::string_view kDefaultSalt = "5c19e7a2d04b8f36c1e9a07d42";
// Has to equal the count a stored text was enciphered with; another count derives another key.
constexpr int kIterations = 1000;
constexpr size_t kKeyBytes = 32;

class DerivedKey {
 public:
  explicit DerivedKey(std::string_view passPhrase) {
    const auto salt = platform::FromHex(platform::Settings::Get().Key(kSaltSetting, kDefaultSalt));
    // A bad setting throws, even from `Decrypt`, which returns nothing for damaged text.
    if (!salt) throw platform::SettingsError("keys.profileSalt is not hexadecimal");
    // One derivation supplies both parts: 32 key bytes, then a 16-byte AES block for the vector.
    stream = platform::Pbkdf2(passPhrase, *salt, kIterations, kKeyBytes + platform::kAesBlockSize);
  }

  // Both views point into `stream`, so the object must outlive them.
  engine::ByteView Key() const { return engine::ByteView(stream).first(kKeyBytes); }
  engine::ByteView Vector() const { return engine::ByteView(stream).subspan(kKeyBytes); }

 private:
  engine::Bytes stream;
};

}  // namespace

std::string Encrypt(std::string_view clearText, std::string_view passPhrase) {
  const DerivedKey derived(passPhrase);
  return platform::ToBase64(
      platform::AesEncrypt(derived.Key(), derived.Vector(), platform::ToUtf16(clearText)));
}

std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase) {
  // A text that went through a web form comes back with spaces for its plus signs.
  const auto bytes = platform::FromBase64(engine::ReplaceAll(cipherText, " ", "+"));
  // Returns before the costly key derivation.
  if (!bytes) return std::nullopt;
  const DerivedKey derived(passPhrase);
  const auto clear = platform::AesDecrypt(derived.Key(), derived.Vector(), *bytes);
  if (!clear) return std::nullopt;
  return platform::FromUtf16(*clear);
}

}  // namespace game::EncryptionHelper
