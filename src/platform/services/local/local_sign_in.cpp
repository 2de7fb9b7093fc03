#include "platform/services/local/local_sign_in.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/scene/per_run.h"
#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

constexpr std::string_view kTokenPrefix = "local.";
constexpr size_t kIdDigits = 20;

std::string NameKey(SignInProvider provider) {
  return fmt::format("localSignIn{}", engine::EnumName(provider));
}

}  // namespace

SignInService& SignInService::Get() { return LocalSignIn::Get(); }

LocalSignIn& LocalSignIn::Get() { return engine::Service<LocalSignIn>(); }

SignedInUser LocalSignIn::UserNamed(std::string_view name) {
  const engine::ByteView bytes = engine::AsBytes(name);
  return {ToHex(Sha256(bytes)).substr(0, kIdDigits),
          fmt::format("{}{}", kTokenPrefix, ToBase64(bytes))};
}

std::optional<std::string> LocalSignIn::UserIdOf(std::string_view token) {
  if (!token.starts_with(kTokenPrefix)) return std::nullopt;
  const std::optional<engine::Bytes> name = FromBase64(token.substr(kTokenPrefix.size()));
  if (!name || name->empty()) return std::nullopt;
  return UserNamed(engine::AsText(*name)).id;
}

std::optional<SignedInUser> LocalSignIn::CurrentUser(SignInProvider provider) const {
  const std::string name = Preferences::Get().GetString(NameKey(provider));
  return name.empty() ? std::nullopt : std::optional(UserNamed(name));
}

void LocalSignIn::SignIn(SignInProvider provider, Callback onDone) {
  if (!askForName) return onDone(std::nullopt, "Signing in is not available.");
  askForName(provider, [provider, onDone](const std::optional<std::string>& name) {
    if (!name || name->empty()) return onDone(std::nullopt, "");
    Preferences::Get().SetString(NameKey(provider), *name);
    onDone(UserNamed(*name), "");
  });
}

void LocalSignIn::SignOut(SignInProvider provider) { Preferences::Get().Delete(NameKey(provider)); }

void LocalSignIn::LoadFriends(SignInProvider provider,
                              std::function<void(std::optional<std::vector<std::string>>)> onDone) {
  onDone(CurrentUser(provider) ? std::optional(std::vector<std::string>()) : std::nullopt);
}

}  // namespace platform
