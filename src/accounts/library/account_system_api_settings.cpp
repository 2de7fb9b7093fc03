/*
 * Picks the account server's address by m_apiState, and asks the platform settings for addresses
 * and keys on every call instead of keeping copies. The schema covers just the three stored
 * fields.
 */
#include "accounts/library/account_system_api_settings.h"

#include "engine/content/schema.h"
#include "platform/storage/settings.h"

namespace kestrova {
namespace {

// Endpoints such as "api/fetch" have no leading slash, so the address must end in one: "host:3006"
// becomes "host:3006/". An empty address stays empty, because MakeRequest takes that to mean there
// is no server, and a lone "/" would hide it.
std::string UrlFrom(std::string_view setting, std::string_view builtIn = {}) {
  const std::string url = platform::Settings::Get().Address(setting, builtIn);
  return url.empty() || url.ends_with('/') ? url : url + '/';
}

}  // namespace

void AccountSystemAPISettings::Describe(engine::Schema<AccountSystemAPISettings>& schema) {
  schema.Field("apiState", &AccountSystemAPISettings::m_apiState);
  schema.Field("applicationId", &AccountSystemAPISettings::m_applicationId);
  schema.Field("autoReLogIn", &AccountSystemAPISettings::m_autoReLogIn);
}

std::string AccountSystemAPISettings::GetAPIStateURL() const {
  switch (m_apiState) {
    case APIState::Staging:
      return UrlFrom("accountServerStaging");
    case APIState::Production:
      return UrlFrom(kProductionAddress);
    case APIState::Local:
      return UrlFrom("accountServerLocal", "https://localhost:3006");
    case APIState::Development:
      break;
  }
  return "";
}

std::string AccountSystemAPISettings::APIKey() const {
  return net::account::ApiKey(platform::Settings::Get());
}

std::string AccountSystemAPISettings::GoogleClientID() const {
  return platform::Settings::Get().Key("googleClientId");
}

}  // namespace kestrova
