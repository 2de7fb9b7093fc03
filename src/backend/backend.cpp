/*
 * Builds the account and challenge web servers as members, then the relay and the game server in a
 * list that is polled. Each of the listed servers gets its own thread, or, with a lockstep,
 * Exchange polls them in turn. The threads are the last member of the class, so they are stopped
 * and joined before the servers they use are destroyed.
 */
#include "backend/backend.h"

#include "backend/game_server/game_server.h"
#include "backend/relay/relay.h"
#include "engine/core/log.h"

namespace backend {
namespace {

/// Bounds how late a timer fires and how long stopping takes.
constexpr std::chrono::milliseconds kPollWait{20};

// An exception that left a thread's function would end the whole process, so it is logged here and
// polling continues.
void PollSafely(Server& server, std::chrono::milliseconds wait) {
  try {
    server.Poll(wait);
  } catch (const std::exception& error) {
    engine::log::EngineError("A server failed and goes on: {}", error.what());
  }
}

}  // namespace

template <class T, class... Args>
T& Backend::Add(Args&&... args) {
  // The reference outlives growth of the list, which moves the pointers and not the servers.
  return static_cast<T&>(*servers.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
}

Backend::Backend(const BackendOptions& options)
    : Party(options.lockstep),
      accountRoutes(options.databaseFile, options.accountApiKey),
      accountServer({options.host, options.accountPort}, options.certificate,
                    std::bind_front(&AccountRoutes::Answer, &accountRoutes), options.limits.web),
      challengeRoutes(options.databaseFile, options.clock, options.challengeTracks),
      challengeServer(
          {options.host, options.challengePort}, options.certificate,
          HttpServer::WebHandler(std::bind_front(&ChallengeRoutes::Answer, &challengeRoutes)),
          options.limits.web) {
  // The relay comes first because the game server is given its port, which may be chosen only when
  // the relay opens.
  relayEndpoint = {options.host, Add<Relay>(options).Port()};
  gameServerEndpoint = {options.host, Add<GameServer>(options, relayEndpoint.port).Port()};

  if (lockstep) return;
  for (const std::unique_ptr<Server>& server : servers) {
    threads.emplace_back([&server = *server](const std::stop_token& stop) {
      while (!stop.stop_requested()) PollSafely(server, kPollWait);
    });
  }
}

bool Backend::IsBusy() const { return std::ranges::any_of(servers, &Server::HasWork); }

void Backend::Exchange() {
  // A zero wait keeps one idle server from holding up the frame.
  for (const std::unique_ptr<Server>& server : servers) PollSafely(*server, {});
}

}  // namespace backend
