/*
 * Serves all game links from one loop, without a thread for each. Every Poll waits on the clients
 * and the listener, serves those that are ready, drops those whose time is over, and only then
 * accepts new links. Serve moves bytes and hands each whole frame to Answer, which checks the
 * shared key before GameOperations sees the request. An exception on a link closes that link
 * alone. Warnings go through digests, which Poll also flushes, so counts held back still reach the
 * log.
 */
#include "backend/game_server/game_server.h"

#include "engine/core/log.h"

namespace backend {
namespace {

using engine::Json;

/// Links closed to make room, and each kind of fault of what clients send, are told of in the log
/// at most this often.
constexpr std::int64_t kRoomReportMilliseconds = 10'000;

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
  // Must come last: the loop below pairs watches with clients by position, and back() is read as
  // the listener's.
  watches.push_back({listener.Descriptor()});
  platform::WaitForSockets(watches, wait);

  auto watch = watches.begin();
  for (auto client = clients.begin(); client != clients.end(); ++watch) {
    // A silent link gets no call to Serve, so its time limits are checked here.
    const bool stays = watch->isReady ? Serve(*client) : !HasExpired(*client);
    client = stays ? std::next(client) : clients.erase(client);
  }
  // Comes after the loop, because clients added earlier would have no watch to pair with.
  if (watches.back().isReady) AcceptClients();
  for (Digest* digest : {&closedLinks, &droppedFrames, &failedRequests}) Report(*digest);
}

void GameServer::AcceptClients() {
  while (std::optional<platform::TcpSocket> socket = listener.Accept()) {
    // A limit of 0 counts as 1. This also means that MakeRoom finds at least one client to close.
    if (clients.size() >= std::max<size_t>(options.limits.gameServerLinks, 1)) MakeRoom();
    // Without a public host, the client is sent to the address by which it reached this server. It
    // has to be read before the socket is moved into the stream.
    const platform::Endpoint relay{
        options.publicHost.empty() ? socket->LocalEndpoint().host : options.publicHost, relayPort};
    const std::int64_t now = options.clock.UnixMilliseconds();
    clients.push_back({.stream = {std::move(*socket), options.secrets.scrambleTable,
                                  options.limits.largestRequestBytes},
                       .caller = {++lastSessionToken, relay.ToString()},
                       .connectTime = now,
                       .lastActive = now});
  }
}

void GameServer::MakeRoom() {
  // One that has not shown the key may well never do so; of the others, the one idle longest has
  // least to lose, and a player's game dials again by itself.
  const auto victim = std::ranges::min_element(clients, {}, [](const Client& client) {
    // False sorts before true, so links without the key go first, the oldest of them leading.
    // Given A with the key, idle since 50, and B and C without it, connected at 90 and 70, C is
    // closed.
    return std::pair(client.hasShownKey,
                     client.hasShownKey ? client.lastActive : client.connectTime);
  });
  clients.erase(victim);
  ++closedForRoom;

  const std::int64_t now = options.clock.UnixMilliseconds();
  if (lastRoomReport != 0 && now - lastRoomReport < kRoomReportMilliseconds) return;
  engine::log::Warning("Game server: all {} links are taken; closed {} to make room",
                       options.limits.gameServerLinks, std::exchange(closedForRoom, 0));
  lastRoomReport = now;
}

bool GameServer::Serve(Client& client) {
  try {
    const size_t unsentBefore = client.stream.UnsentBytes();
    // Quiet means that no reply is waiting and no frame is half read. Bytes that arrive then start
    // a new request, so the stall time counts from now and not from the last request.
    const bool wasQuiet = unsentBefore == 0 && !client.stream.frames.HasPart();
    if (!client.stream.HasUnsent() && !client.stream.Receive()) return false;
    if (wasQuiet) client.lastActive = options.clock.UnixMilliseconds();
    // The next frame is taken only after the previous reply has gone out, so a client that sends
    // many requests at once cannot make replies pile up.
    while (client.stream.Flush()) {
      const std::optional<engine::Bytes> document = client.stream.frames.Next();
      if (!document) break;
      client.lastActive = options.clock.UnixMilliseconds();
      Answer(client, *document);
    }
    // Taking part of a reply counts as activity: 500 bytes unsent before and 200 now renews the
    // time. More bytes of an unfinished frame do not, so a request must be whole within the stall
    // time.
    if (client.stream.UnsentBytes() < unsentBefore) {
      client.lastActive = options.clock.UnixMilliseconds();
    }
    return !HasExpired(client);
  } catch (const std::exception& error) {
    Note(closedLinks, error.what());
    return false;
  }
}

void GameServer::Answer(Client& client, engine::ByteView document) {
  Json request;
  try {
    request = Json::FromBson(document);
  } catch (const engine::JsonError& error) {
    // A frame that is not valid BSON costs only itself: it gets no reply, and the link stays open.
    return Note(droppedFrames, error.what());
  }
  if (request["GameId"] != Json(options.secrets.sharedKey)) {
    // Caught in Serve, which closes the link.
    throw std::invalid_argument("the game id is wrong");
  }
  client.hasShownKey = true;
  const Json reply = operations.Answer(request, client.caller);
  if (reply.Contains("Error")) Note(failedRequests, reply["Error"].AsString());
  client.stream.Queue(reply);
}

void GameServer::Note(Digest& digest, std::string_view detail) {
  ++digest.count;
  digest.last = detail;
  Report(digest);
}

void GameServer::Report(Digest& digest) {
  const std::int64_t now = options.clock.UnixMilliseconds();
  // A lastReport of 0 means none yet, so the first event is told at once. If two more follow after
  // 3 and 7 seconds, they are told together by the first Poll from 10 seconds on.
  if (digest.count == 0 ||
      (digest.lastReport != 0 && now - digest.lastReport < kRoomReportMilliseconds)) {
    return;
  }
  if (digest.count == 1) {
    engine::log::Warning("Game server: {}: {}", digest.what, digest.last);
  } else {
    engine::log::Warning("Game server: {} {} times since the last report, the last time: {}",
                         digest.what, digest.count, digest.last);
  }
  digest.count = 0;
  digest.lastReport = now;
}

bool GameServer::HasExpired(const Client& client) const {
  const std::int64_t now = options.clock.UnixMilliseconds();
  if (!client.hasShownKey)
    return now - client.connectTime > options.limits.linkHandshakeTime.count();
  // A link that has shown the key and has nothing under way may stay idle without limit.
  const bool isBusy = client.stream.HasUnsent() || client.stream.frames.HasPart();
  return isBusy && now - client.lastActive > options.limits.linkStallTime.count();
}

}  // namespace backend
