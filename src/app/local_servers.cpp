/*
 * Gives the game the addresses and link secrets of its servers. SetUpServers fills the network
 * environment from the settings and stops there if they name a game server. Otherwise a batch run
 * gets the default port, and any other run hosts a backend as a service, whose endpoint goes into
 * the environment and whose URLs stand in for addresses that the settings leave out.
 */
#include "app/local_servers.h"

#include "accounts/library/account_system_api_settings.h"
#include "app/server_settings.h"
#include "engine/core/log.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"
#include "net/network_environment.h"
#include "net/wire/message_operation.h"
#include "platform/storage/data_folder.h"

namespace app {
namespace {

void HostServers(net::NetworkEnvironment& environment, bool isLockstep) {
  try {
    // The backend is built from the environment's secrets, so these must be set before this call.
    const LocalServers& servers = engine::Provide<LocalServers>(
        std::make_unique<LocalServers>(environment.secrets, isLockstep));
    environment.gameServer = servers.GameServerEndpoint();
    environment.lockstep = servers.GetLockstep();
    constexpr std::string_view kAddress = kestrova::AccountSystemAPISettings::kProductionAddress;
    platform::Settings& settings = platform::Settings::Get();
    settings.SetAddress(kAddress, settings.Address(kAddress, servers.AccountServerUrl()));
    settings.SetAddress(kChallengeApiAddress,
                        settings.Address(kChallengeApiAddress, servers.ChallengeApiUrl()));
  } catch (const std::runtime_error& error) {
    // A throwing constructor skips the assignments above, so gameServer stays empty and the run
    // goes on.
    engine::log::Error("Playing offline, as the local servers could not start: {}", error.what());
  }
}

}  // namespace

void SetUpServers(const Launch& launch) {
  net::NetworkEnvironment& environment = net::NetworkEnvironment::Get();
  environment.secrets = ReadLinkSecrets(platform::Settings::Get());
  environment.gameServer = ReadGameServerAddress(platform::Settings::Get());
  if (environment.gameServer) return;
  if (launch.driver == Driver::Batch) {
    environment.gameServer = platform::Endpoint{.port = net::kDefaultGameServerPort};
  } else {
    HostServers(environment, launch.isLockstep);
  }
}

LocalServers& LocalServers::Get() { return engine::Service<LocalServers>(); }

// The options point at the lockstep member, which is declared first and so outlives the backend.
LocalServers::LocalServers(const net::LinkSecrets& secrets, bool isLockstep)
    : options{.clock = engine::WallClock::Get(),
              .databaseFile = platform::DataFolder::Get().PathOf(kBackendDatabaseName),
              .secrets = secrets,
              .accountApiKey = net::account::ApiKey(platform::Settings::Get()),
              .lockstep = isLockstep ? &lockstep : nullptr} {
  Start();
  if (!isLockstep) return;
  endOfFrame = engine::OnPhase(engine::Phase::EndOfFrame).Subscribe([this] {
    lockstep.EndFrame(engine::Time::UnscaledDelta());
  });
}

void LocalServers::Start() {
  servers.emplace(options);
  // The ports that were given are written back, so that a Start after Stop asks for the same ones.
  options.relayPort = servers->RelayEndpoint().port;
  options.gameServerPort = servers->GameServerEndpoint().port;
  options.accountPort = servers->AccountServer().Port();
  options.challengePort = servers->ChallengeServer().Port();
}

}  // namespace app
