#include "backend/game_server/game_server.h"

#include "engine/core/log.h"

namespace backend {
namespace {

using engine::Json;

/// Stays clear of the usual limit of 1024 open files.
constexpr size_t kMaxClients = 900;
constexpr std::int64_t kHandshakeMilliseconds = 10'000;

std::optional<Json> Decode(engine::ByteView document) {
  try {
    return Json::FromBson(document);
  } catch (const engine::JsonError& error) {
    engine::log::Warning("Game server: dropped a frame: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

GameServer::GameServer(const BackendOptions& options, int relayPort)
    : options(options),
      relayPort(relayPort),
      operations(options.databaseFile, options.clock),
      listener({options.host, options.gameServerPort}) {}

void GameServer::Poll(std::chrono::milliseconds wait) {
  std::vector<platform::SocketWatch> watches;
  for (const Client& client : clients) {
    // A client that does not take its replies is not read from, so they cannot pile up.
    const bool isBehind = client.stream.HasUnsent();
    watches.push_back({client.stream.socket.Descriptor(), !isBehind, isBehind});
  }
  watches.push_back({listener.Descriptor()});
  platform::WaitForSockets(watches, wait);

  auto watch = watches.begin();
  for (auto client = clients.begin(); client != clients.end(); ++watch) {
    const bool stays = watch->isReady ? Serve(*client) : !IsLoitering(*client);
    client = stays ? std::next(client) : clients.erase(client);
  }
  if (watches.back().isReady) AcceptClients();
}

void GameServer::AcceptClients() {
  while (std::optional<platform::TcpSocket> socket = listener.Accept()) {
    if (clients.size() >= kMaxClients) continue;
    const platform::Endpoint relay{
        options.publicHost.empty() ? socket->LocalEndpoint().host : options.publicHost, relayPort};
    clients.push_back({.stream = {std::move(*socket), options.secrets.scrambleTable},
                       .caller = {++lastSessionToken, relay.ToString()},
                       .connectTime = options.clock.UnixMilliseconds()});
  }
}

bool GameServer::Serve(Client& client) {
  try {
    if (!client.stream.HasUnsent() && !client.stream.Receive()) return false;
    while (client.stream.Flush()) {
      const std::optional<engine::Bytes> document = client.stream.frames.Next();
      if (!document) break;
      Answer(client, *document);
    }
    return !IsLoitering(client);
  } catch (const std::exception& error) {
    engine::log::Warning("Game server: closed a connection: {}", error.what());
    return false;
  }
}

void GameServer::Answer(Client& client, engine::ByteView document) {
  const std::optional<Json> request = Decode(document);
  if (!request) return;
  if ((*request)["GameId"] != Json(options.secrets.sharedKey)) {
    throw std::invalid_argument("the game id is wrong");
  }
  client.hasShownKey = true;
  client.stream.Queue(operations.Answer(*request, client.caller));
}

bool GameServer::IsLoitering(const Client& client) const {
  return !client.hasShownKey &&
         options.clock.UnixMilliseconds() - client.connectTime > kHandshakeMilliseconds;
}

}  // namespace backend
