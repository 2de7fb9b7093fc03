#pragma once

#include <optional>

#include "net/wire/link_secrets.h"
#include "platform/sockets/endpoint.h"
#include "platform/storage/settings.h"

/// What settings.json says about the servers, to the game and to the backend alike. A value that
/// makes no sense is a `platform::SettingsError`.
namespace app {

inline constexpr std::string_view kBackendDatabaseName = "backend.sqlite";
/// The address of the daily challenge's web API.
inline constexpr std::string_view kChallengeApiAddress = "challengeApi";

net::LinkSecrets ReadLinkSecrets(const platform::Settings& settings);
std::optional<platform::Endpoint> ReadGameServerAddress(const platform::Settings& settings);

}  // namespace app
