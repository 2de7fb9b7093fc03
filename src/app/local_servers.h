#pragma once

#include <optional>

#include "app/launch.h"
#include "backend/backend.h"
#include "engine/scene/event.h"

namespace app {

/// Points the game at its servers: those that the settings name, or else a backend of its own.
void SetUpServers(const Launch& launch);

/// The backend inside the game's own process, on free loopback ports. On the virtual clock it runs
/// in lockstep with the frames.
class LocalServers {
 public:
  /// Throws in a run that has none.
  static LocalServers& Get();

  LocalServers(const net::LinkSecrets& secrets, bool isLockstep);

  /// For showing an outage: it comes back on the same ports, with the same database.
  void Stop() { servers.reset(); }
  void Start();

  platform::Endpoint RelayEndpoint() const { return {options.host, options.relayPort}; }
  platform::Endpoint GameServerEndpoint() const { return {options.host, options.gameServerPort}; }
  std::string AccountServerUrl() const { return servers->AccountServer().Url(); }
  /// The daily challenge's web API, ending in "/api/".
  std::string ChallengeApiUrl() const { return servers->ChallengeServer().Url() + "api/"; }
  /// Null in real time.
  net::Lockstep* GetLockstep() const { return options.lockstep; }

 private:
  net::Lockstep lockstep;
  backend::BackendOptions options;
  std::optional<backend::Backend> servers;
  engine::Subscription endOfFrame;
};

}  // namespace app
