#pragma once

#include <optional>

#include "engine/scene/per_run.h"
#include "net/wire/link_secrets.h"
#include "net/wire/lockstep.h"
#include "platform/sockets/endpoint.h"

namespace net {

/// Where this run's servers are and how to talk to them. The program fills it in before any scene.
struct NetworkEnvironment {
  static NetworkEnvironment& Get() { return engine::Service<NetworkEnvironment>(); }

  LinkSecrets secrets = LinkSecrets::From();
  /// Holds over the production endpoint that content gives `ServerAPI`.
  std::optional<platform::Endpoint> gameServer;
  /// Set when the servers run in this process on the virtual clock. It outlives the world.
  Lockstep* lockstep = nullptr;
};

}  // namespace net
