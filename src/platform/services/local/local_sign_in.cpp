#include "platform/services/local/local_sign_in.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/scene/per_run.h"
#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"
#include "platform/services/key_storage.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

constexpr std::string_view kTokenPrefix = "local.";
constexpr char kCredentialSeparator = '.';
constexpr size_t kIdDigits = 20;
constexpr size_t kCredentialBytes = 32;
/// Makes a guess at a password cost something for whoever holds a copied token.
constexpr int kCredentialIterations = 10000;
/// Salts the password's hash with the name, so that one password gives every user a different
/// credential, while the same name and password give the same one on any device.
constexpr std::string_view kCredentialSalt = "local sign-in:";

/// Where the token of a sign-in waits for the next run. Older runs kept only the name, under the
/// same key of the preferences.
std::string StoredKey(SignInProvider provider) {
  return fmt::format("localSignIn{}", engine::EnumName(provider));
}

std::string IdOf(std::string_view name) {
  return ToHex(Sha256(engine::AsBytes(name))).substr(0, kIdDigits);
}

/// The name and the credential as the token carries them, both still encoded.
std::optional<std::pair<std::string_view, std::string_view>> PartsOf(std::string_view token) {
  if (!token.starts_with(kTokenPrefix)) return std::nullopt;
  token.remove_prefix(kTokenPrefix.size());
  const size_t separator = token.find(kCredentialSeparator);
  if (separator == std::string_view::npos) return std::nullopt;
  return std::pair(token.substr(0, separator), token.substr(separator + 1));
}

std::optional<std::string> NameIn(std::string_view token) {
  const auto parts = PartsOf(token);
  const std::optional<engine::Bytes> name = parts ? FromBase64(parts->first) : std::nullopt;
  if (!name || name->empty()) return std::nullopt;
  return std::string(engine::AsText(*name));
}

}  // namespace

SignInService& SignInService::Get() { return LocalSignIn::Get(); }

LocalSignIn& LocalSignIn::Get() { return engine::Service<LocalSignIn>(); }

SignedInUser LocalSignIn::UserNamed(std::string_view name, std::string_view password) {
  const std::string salt = fmt::format("{}{}", kCredentialSalt, name);
  const engine::Bytes credential =
      Pbkdf2(password, engine::AsBytes(salt), kCredentialIterations, kCredentialBytes);
  return {IdOf(name), fmt::format("{}{}{}{}", kTokenPrefix, ToBase64(engine::AsBytes(name)),
                                  kCredentialSeparator, ToHex(credential))};
}

std::optional<LocalSignIn::Claim> LocalSignIn::ClaimOf(std::string_view token) {
  const auto parts = PartsOf(token);
  const std::optional<std::string> name = NameIn(token);
  if (!name) return std::nullopt;
  const std::optional<engine::Bytes> credential = FromHex(parts->second);
  if (!credential || credential->size() != kCredentialBytes) return std::nullopt;
  return Claim{IdOf(*name), ToHex(*credential)};
}

std::optional<SignedInUser> LocalSignIn::CurrentUser(SignInProvider provider) const {
  const std::optional<engine::Bytes> stored = KeyStorage::Get().Load(StoredKey(provider));
  if (!stored) return std::nullopt;
  std::string token(engine::AsText(*stored));
  const std::optional<std::string> name = NameIn(token);
  if (!name || !ClaimOf(token)) return std::nullopt;
  return SignedInUser{IdOf(*name), std::move(token)};
}

void LocalSignIn::SignIn(SignInProvider provider, Callback onDone) {
  if (!askForName) return onDone(std::nullopt, "Signing in is not available.");
  askForName(provider, [provider, onDone](std::optional<SignInAnswer> answer) {
    if (!answer || answer->name.empty() || answer->password.empty()) {
      return onDone(std::nullopt, "");
    }
    const SignedInUser user = UserNamed(answer->name, answer->password);
    answer.reset();
    // A sign-in that cannot be kept still holds for this run.
    KeyStorage::Get().Store(StoredKey(provider), engine::AsBytes(user.token));
    Preferences::Get().Delete(StoredKey(provider));
    onDone(user, "");
  });
}

void LocalSignIn::SignOut(SignInProvider provider) {
  KeyStorage::Get().Delete(StoredKey(provider));
  Preferences::Get().Delete(StoredKey(provider));
}

void LocalSignIn::LoadFriends(SignInProvider provider,
                              std::function<void(std::optional<std::vector<std::string>>)> onDone) {
  onDone(CurrentUser(provider) ? std::optional(std::vector<std::string>()) : std::nullopt);
}

}  // namespace platform
