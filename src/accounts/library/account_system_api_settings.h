#pragma once

#include <string>

#include "net/wire/account_protocol.h"

namespace engine {
template <class T>
class Schema;
}

namespace kestrova {

enum class APIState { Staging, Production, Local, Development };

/// Which account server to talk to. Addresses and keys come from settings.json.
struct AccountSystemAPISettings {
  static constexpr std::string_view kProductionAddress = "accountServer";

  static void Describe(engine::Schema<AccountSystemAPISettings>& schema);

  /// Ends in "/". Empty when there is no such server.
  std::string GetAPIStateURL() const;
  std::string APIKey() const;
  std::string GoogleClientID() const;

  APIState m_apiState = APIState::Production;
  std::string m_applicationId{net::account::kApplicationId};
  bool m_autoReLogIn = true;
};

}  // namespace kestrova
