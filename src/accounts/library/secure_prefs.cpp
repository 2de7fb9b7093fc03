#include "accounts/library/secure_prefs.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"
#include "platform/services/key_storage.h"
#include "platform/storage/preferences.h"

namespace kestrova {
namespace {

using platform::kAesBlockSize;
using platform::KeyStorage;
using platform::Preferences;

constexpr size_t SALT_LENGTH = 8;
constexpr size_t kKeyBytes = 16;
constexpr int kIterations = 1000;

}  // namespace

SecurePrefs::SecurePrefs(std::string keyName, std::string_view rawKey)
    : m_keyName(std::move(keyName)) {
  const std::optional<engine::Bytes> stored = KeyStorage::Get().Load(m_keyName);
  if (stored && stored->size() == kKeyBytes) {
    m_key = *stored;
  } else if (!rawKey.empty()) {
    UpdateKey(rawKey);
  }
}

void SecurePrefs::UpdateKey(std::string_view rawKey) {
  m_key =
      platform::Pbkdf2(rawKey, platform::SecureRandomBytes(SALT_LENGTH), kIterations, kKeyBytes);
  if (!KeyStorage::Get().Store(m_keyName, m_key)) {
    engine::log::Error("The key {} could not be stored; its values will be lost.", m_keyName);
  }
}

void SecurePrefs::Clear() { KeyStorage::Get().Delete(m_keyName); }

void SecurePrefs::DeleteKey(std::string_view key) { Preferences::Get().Delete(key); }

void SecurePrefs::SetString(std::string_view key, std::string_view value) {
  if (m_key.empty()) throw std::logic_error("the secure preferences have no key");
  engine::Bytes block = platform::SecureRandomBytes(kAesBlockSize);
  const engine::Bytes cipher = platform::AesEncrypt(m_key, block, engine::AsBytes(value));
  block.insert(block.end(), cipher.begin(), cipher.end());
  Preferences::Get().SetString(key, platform::ToBase64(block));
}

void SecurePrefs::SetInt(std::string_view key, int value) { SetString(key, engine::ToText(value)); }

void SecurePrefs::SetFloat(std::string_view key, float value) {
  SetString(key, engine::ToExactText(value));
}

void SecurePrefs::SetBool(std::string_view key, bool value) {
  SetString(key, engine::ToText(value));
}

std::optional<std::string> SecurePrefs::Decrypt(std::string_view key) const {
  const std::optional<engine::Bytes> block =
      platform::FromBase64(Preferences::Get().GetString(key));
  if (m_key.empty() || !block || block->size() <= kAesBlockSize) return std::nullopt;
  const engine::ByteView bytes = *block;
  const auto clear =
      platform::AesDecrypt(m_key, bytes.first(kAesBlockSize), bytes.subspan(kAesBlockSize));
  return clear ? std::optional(std::string(engine::AsText(*clear))) : std::nullopt;
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  return Decrypt(key).value_or(std::string(defaultValue));
}

int SecurePrefs::GetInt(std::string_view key, int defaultValue) const {
  return engine::ParseInt(GetString(key)).value_or(defaultValue);
}

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) const {
  return engine::ParseFloat(GetString(key)).value_or(defaultValue);
}

bool SecurePrefs::GetBool(std::string_view key, bool defaultValue) const {
  return engine::ParseBool(GetString(key)).value_or(defaultValue);
}

}  // namespace kestrova
