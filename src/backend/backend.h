#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "backend/accounts/account_routes.h"
#include "backend/challenge/challenge_routes.h"
#include "backend/http/http_server.h"
#include "backend/server.h"
#include "engine/core/wall_clock.h"
#include "net/wire/account_protocol.h"
#include "net/wire/link_secrets.h"
#include "net/wire/lockstep.h"
#include "platform/sockets/endpoint.h"

namespace backend {

/// The races of the game's daily challenge collection, which the server draws the day's from.
inline constexpr int kChallengeTracks = 2;

/// What each server allows a client, so that a few cannot shut the others out. Tests shorten them.
struct ServerLimits {
  /// Relay: callers from one address that may be in the middle of the handshake at once.
  size_t relayHandshakesPerAddress = 16;
  /// Relay: callers from one address that it holds at once, in a session or not.
  size_t relayPeersPerAddress = 128;
  /// Relay: how long a caller may take from its first datagram to showing the key.
  std::chrono::milliseconds relayHandshakeTime{5000};
  /// Game server: links at once. When all are taken, a new one takes the place of a link that has
  /// not shown the key, or else of the one idle longest.
  size_t gameServerLinks = 900;
  /// Game server: how long a link may take to show the key.
  std::chrono::milliseconds linkHandshakeTime{10'000};
  /// Game server: a link that has begun a request, or has a reply to take, and has neither
  /// finished the one nor taken any of the other for this long is closed. A quiet one is kept.
  std::chrono::milliseconds linkStallTime{30'000};
  /// Game server: the longest request. A player's profile takes a few kilobytes.
  size_t largestRequestBytes = 1 << 20;
  /// The account server and the daily challenge, each.
  HttpLimits web;
};

struct BackendOptions {
  /// Must outlive the backend.
  const engine::WallClock& clock;
  /// The address to listen on.
  std::string host{platform::kLoopbackHost};
  /// 0 takes a free port.
  int relayPort = 0;
  int gameServerPort = 0;
  int accountPort = 0;
  int challengePort = 0;
  /// The host at which clients are told to find the relay; by default the one they reached us at.
  std::string publicHost;
  std::filesystem::path databaseFile;
  net::LinkSecrets secrets = net::LinkSecrets::From();
  std::string accountApiKey{net::account::kDefaultApiKey};
  /// The tracks that the daily challenge draws from: as many as the game's collection holds.
  int challengeTracks = kChallengeTracks;
  /// Lets the account server listen beyond loopback.
  Certificate certificate;
  ServerLimits limits;
  /// With a lockstep the relay and the game server run inside its frames; without one, each on a
  /// thread of its own.
  net::Lockstep* lockstep = nullptr;
};

/// All the servers of the game, serving for as long as this lives.
class Backend : private net::Lockstep::Party {
 public:
  /// Throws when a port or the database cannot be had.
  explicit Backend(const BackendOptions& options);

  const platform::Endpoint& RelayEndpoint() const { return relayEndpoint; }
  const platform::Endpoint& GameServerEndpoint() const { return gameServerEndpoint; }
  const HttpServer& AccountServer() const { return accountServer; }
  const HttpServer& ChallengeServer() const { return challengeServer; }

 private:
  bool IsBusy() const override;
  void Exchange() override;

  template <class T, class... Args>
  T& Add(Args&&... args);

  AccountRoutes accountRoutes;
  HttpServer accountServer;
  ChallengeRoutes challengeRoutes;
  HttpServer challengeServer;
  platform::Endpoint relayEndpoint;
  platform::Endpoint gameServerEndpoint;
  std::vector<std::unique_ptr<Server>> servers;
  std::vector<std::jthread> threads;
};

}  // namespace backend
