/*
 * Runs the game-server link on behalf of the scene. The first instance created claims the link and
 * connects after a delay; each time the link opens it sends a handshake and asks for the time, and
 * when the link drops it tries again unless an update is required. The handshake's reply leads on
 * to the relay. `OnLateUpdate` pumps the link, so reply callbacks run inside that call.
 */
#include "net/link/server_api.h"

#include <limits>

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "net/device_time.h"
#include "net/link/server_messages.h"
#include "net/network_environment.h"
#include "net/session/network.h"
#include "platform/device_info.h"

namespace net {
namespace {

using engine::Json;
using Status = NetworkConnectionStatus;
namespace log = engine::log;

constexpr std::string_view kRankBoard = "rank";
constexpr double kPollSeconds = 10;
constexpr double kGraceSeconds = 1;

/// The headless match server may be given its relay as its first argument.
std::string RelayAddress(const Json& handshakeReply) {
  const platform::DeviceInfo& device = platform::DeviceInfo::Get();
  if (device.isBatchMode && !device.arguments.empty() &&
      platform::Endpoint::Parse(device.arguments.front())) {
    return device.arguments.front();
  }
  return handshakeReply["RelayServer"].AsString();
}

/// Whether the server's time, the device's and `offset`, is one that the game's clocks can hold:
/// seconds since 1970 in an `int`.
bool IsTimeOffsetUsable(std::int64_t offset) {
  // One second short of the largest `int`, in milliseconds: 2147483646000.
  constexpr std::int64_t kLatest = (std::int64_t{std::numeric_limits<int>::max()} - 1) * 1000;
  const std::int64_t device = DeviceMilliseconds();
  // Compares the offset with limits instead of adding it to the device's time, since a sum with an
  // extreme offset could overflow. At a device time of 1700000000000 the offset may run from
  // -1700000000000 to 447483646000.
  return offset >= -device && offset <= kLatest - device;
}

}  // namespace

void ServerAPI::Describe(engine::Schema<ServerAPI>& schema) {
  schema.Field("host", &ServerAPI::host);
  schema.Field("port", &ServerAPI::port);
  schema.Field("developmentHost", &ServerAPI::developmentHost);
  schema.Field("developmentPort", &ServerAPI::developmentPort);
  schema.Field("useDevelopmentServer", &ServerAPI::useDevelopmentServer);
  schema.Readout("connectionStatus", &ServerAPI::connectionStatus);
  schema.Readout("timeOffset", &ServerAPI::timeOffset);
}

void ServerAPI::OnCreate() {
  // A later instance keeps a null `link`, which is why the update, the destruction and the time
  // poll test for it.
  if (Instance) return;
  Instance = this;
  link = ServerLink::Instance().shared_from_this();
  ListenWhileAlive(link->ConnectionStatusChanged, &ServerAPI::OnLinkStatusChanged);
  if (!ChosenEndpoint().host.empty()) StartRoutine(Connect());
}

void ServerAPI::OnLateUpdate() {
  if (link) link->ProcessMessages();
}

void ServerAPI::OnApplicationFocus(bool focused) {
  if (focused) {
    // Does nothing while the link is down; `OnLinkStatusChanged` asks again once it opens.
    DoPollTime();
  } else {
    isTimeSyncDone = false;
  }
}

void ServerAPI::OnDestroy() {
  if (!link) return;
  // `Disconnect` raises this event, and the handler would answer by starting a new `Connect` on a
  // component that is being destroyed.
  link->ConnectionStatusChanged.Unsubscribe(*this);
  link->Disconnect();
}

platform::Endpoint ServerAPI::ChosenEndpoint() const {
  // The development server wins over the environment's choice, which in turn wins over `host` and
  // `port`.
  if (useDevelopmentServer) return {developmentHost, developmentPort};
  return NetworkEnvironment::Get().gameServer.value_or(platform::Endpoint{host, port});
}

engine::Routine ServerAPI::Connect() {
  if (connectionStatus == Status::UpdateRequired || link->IsConnected()) co_return;
  co_await engine::RealSeconds(reconnectDelay.Seconds());
  // The status may have changed during the wait. A link that has connected meanwhile needs no
  // test, since `ServerLink::Connect` returns early for it.
  if (connectionStatus == Status::UpdateRequired) co_return;

  reconnectDelay.NoteAttempt();
  log::Info("Connecting to server link: {}", useDevelopmentServer ? "DEVELOPMENT" : "PRODUCTION");
  link->Connect(ChosenEndpoint(), Network::SharedKey());
}

// A failed attempt arrives here as `false` too, just like a lost connection, so this one branch
// keeps the retries going.
void ServerAPI::OnLinkStatusChanged(bool connected) {
  log::Info("Server link connected: {}", engine::ToText(connected));
  if (connected) {
    reconnectDelay.NoteSuccess();
    Handshake();
    DoPollTime();
  } else if (connectionStatus != Status::UpdateRequired) {
    SetServerLinkConnectionStatus(Status::NotConnected);
    StartRoutine(Connect());
  }
}

void ServerAPI::SetServerLinkConnectionStatus(Status status) {
  connectionStatus = status;
  Network::UpdateConnectionStatus();
}

void ServerAPI::Handshake() {
  log::Info("Sending handshake");
  // The link holds the callback until the reply comes, which may be after this component is gone,
  // hence the `Ref` and its test.
  link->SendMessage(HandshakeMessage(), [self = engine::Ref(this)](const Json& reply) {
    if (self) self->OnHandshakeReply(reply);
  });
}

void ServerAPI::OnHandshakeReply(const Json& reply) {
  sessionToken = reply["SessionToken"].AsInt64();
  if (reply["ForceUpdate"] == true) {
    // Must be set before `Disconnect`, whose event comes back to `OnLinkStatusChanged` within the
    // call. With any other status that would report `NotConnected` and start to reconnect.
    SetServerLinkConnectionStatus(Status::UpdateRequired);
    return link->Disconnect();
  }
  Network::ConnectToServer(RelayAddress(reply));
  // An open link alone does not count as connected; the handshake has to be answered first.
  SetServerLinkConnectionStatus(Status::Connected);
}

std::int64_t ServerAPI::LocalTime() { return DeviceMilliseconds(); }

void ServerAPI::SetTimeSyncDone(bool done) {
  if (Instance) Instance->isTimeSyncDone = done;
}

void ServerAPI::TimeSync() {
  if (Instance) Instance->DoPollTime();
}

void ServerAPI::DoPollTime() {
  if (!link || !link->IsConnected()) return;
  link->SendMessage(
      PollTimeMesssage(LocalTime(), sessionToken), [self = engine::Ref(this)](const Json& reply) {
        if (!self) return;
        const std::int64_t offset = reply["TimeOffset"].AsInt64();
        // A refused offset leaves the previous one in force and does not mark the time as synced.
        if (!IsTimeOffsetUsable(offset)) {
          return log::Error("The game server's time is out of reach: {} ms away", offset);
        }
        self->timeOffset = offset;
        self->isTimeSyncDone = true;
      });
}

// The loop has no end of its own. A round without a connection sends nothing, and the next one
// tries again.
engine::Routine ServerAPI::PollTime() {
  while (true) {
    DoPollTime();
    co_await engine::Seconds(kPollSeconds);
  }
}

// Like the other requests, this returns before there is an answer. The link keeps the callback
// under the message's id and calls it at most once, with the document that carries that id; if the
// message is lost in sending, it is not called.
void ServerAPI::FetchLeaderboard(std::string_view leaderboardId, int startIndex, int endIndex,
                                 bool descending, MessageReceived callback) {
  log::Info("FetchLeaderboard: {}", leaderboardId);
  link->SendMessage(GetLeaderboardMessage(leaderboardId, startIndex, endIndex, descending),
                    std::move(callback));
}

void ServerAPI::FetchLeaderboardPosition(std::string_view leaderboardId, std::string_view playerId,
                                         bool descending, MessageReceived callback) {
  log::Info("FetchLeaderboardPosition: {}", leaderboardId);
  link->SendMessage(GetLeaderboardPositionMessage(leaderboardId, playerId, descending),
                    std::move(callback));
}

void ServerAPI::SendLeaderboardScore(std::string_view leaderboardId, std::string_view playerId,
                                     int score, MessageReceived callback) {
  log::Info("SendLeaderboardScore: {}", leaderboardId);
  link->SendMessage(SetLbScoreMessage(leaderboardId, playerId, score), std::move(callback));
}

// The rank board is an ordinary leaderboard with a fixed id, so it shares the message and the
// shape of the reply.
void ServerAPI::FetchRankLeaderboard(int startIndex, int endIndex, bool descending,
                                     MessageReceived callback) {
  link->SendMessage(GetLeaderboardMessage(kRankBoard, startIndex, endIndex, descending),
                    std::move(callback));
}

void ServerAPI::FetchRankLeaderboardPosition(std::string_view playerId, bool descending,
                                             MessageReceived callback) {
  link->SendMessage(GetLeaderboardPositionMessage(kRankBoard, playerId, descending),
                    std::move(callback));
}

void ServerAPI::UpdatePlayerName(std::string_view id, std::string_view name,
                                 MessageReceived callback) {
  log::Info("UPDATE PLAYER NAME: {}", name);
  // The message is built here, before the routine can wait, so the caller's string views need not
  // outlive this call.
  StartRoutine(SendSoon(UpdatePlayerNameMessage(id, name), std::move(callback)));
}

void ServerAPI::UpdatePlayerData(std::string_view id, std::string_view data,
                                 MessageReceived callback) {
  StartRoutine(SendSoon(UpdatePlayerDataMessage(id, data), std::move(callback)));
}

// Takes both arguments by value, because the routine may still need them after its caller has
// returned.
engine::Routine ServerAPI::SendSoon(ServerLink::Message message, MessageReceived callback) {
  // Waits once, not until the status is `Connected`: after one second the message goes to the link
  // however things stand.
  if (connectionStatus != Status::Connected) co_await engine::Seconds(kGraceSeconds);
  link->SendMessage(std::move(message), std::move(callback));
}

}  // namespace net
