/*
 * Turns text from the settings into link secrets and the game server's endpoint, and reports
 * malformed values as settings errors that name the key.
 */
#include "app/server_settings.h"

namespace app {

net::LinkSecrets ReadLinkSecrets(const platform::Settings& settings) {
  try {
    return net::LinkSecrets::From(settings.Key("sharedKey", net::LinkSecrets::kDefaultKey),
                                  settings.Key("scrambleTable"));
  } catch (const std::invalid_argument&) {
    // 526 digits make 263 bytes.
    throw platform::SettingsError(R"(The setting "scrambleTable" must be 526 hexadecimal digits)");
  }
}

std::optional<platform::Endpoint> ReadGameServerAddress(const platform::Settings& settings) {
  const std::string text = settings.Address("gameServer");
  // No address is no error: SetUpServers then chooses a server itself.
  if (text.empty()) return std::nullopt;
  std::optional<platform::Endpoint> address = platform::Endpoint::Parse(text);
  // Text that parses is still refused if its host is empty or its port invalid.
  if (!address || address->host.empty() || !address->HasValidPort()) {
    throw platform::SettingsError(R"(The setting "gameServer" must have the form host:port)");
  }
  return address;
}

}  // namespace app
