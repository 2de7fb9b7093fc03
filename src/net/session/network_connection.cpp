/*
 * Opens, watches and renews the link to the relay, or listens for peers in `Server` mode.
 * `Connect` is the routine that dials: a new address, a switch to `Client`, a lost peer and a
 * transport error each start it, and `NeedsConnection` decides whether it goes on. `PollTransport`
 * hands transport events to the `On...` methods, which call `AdmitPeer` and `LoseSession` to keep
 * the session in step with the link. `transport` can be null, so `DisconnectRelay`,
 * `IsRelayConnected` and `Ping` test it first.
 */
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "net/link/server_api.h"
#include "net/network_environment.h"
#include "net/session/network.h"
#include "platform/device_info.h"
#include "platform/sockets/socket_handle.h"

namespace net {
namespace {

namespace log = engine::log;

constexpr size_t kMaxServerPeers = 32;

}  // namespace

void Network::SetMode(NetworkMode value) {
  Network& network = *instance;
  // Set before the checks below, because in `Local` mode `IsRelayConnected` is true even without a
  // transport, and `Connect` would then find nothing to do.
  network.mode = value;
  if (value != NetworkMode::Client) return;
  if (!network.transport) network.StartClient();
  if (!IsRelayConnected()) network.connectedToSession = false;
  UpdateConnectionStatus();
  network.StartRoutine(network.Connect());
}

void Network::StartClient() {
  StartTransport({});
  // Back to a wait of 0 seconds, so the first attempt on a new transport starts without delay.
  reconnectDelay = {};
}

void Network::StartServer() {
  StartTransport({.local = {std::string(platform::kAnyHost), port},
                  .acceptedKey = SharedKey(),
                  .maxPeers = kMaxServerPeers});
}

void Network::StartTransport(Transport::Options options) {
  options.lockstep = NetworkEnvironment::Get().lockstep;
  try {
    // If the constructor throws, the assignment does not happen and `transport` keeps its old
    // value, which is null on a first start.
    transport = std::make_unique<Transport>(std::move(options));
  } catch (const platform::SocketError& error) {
    log::Error("{}", error.what());
  }
}

std::string Network::SharedKey() { return NetworkEnvironment::Get().secrets.sharedKey; }

void Network::ConnectToServer(std::string_view address) {
  if (instance) instance->InitializeRelayBrainHurts(address);
}

void Network::InitializeRelayBrainHurts(std::string_view address) {
  const std::optional<platform::Endpoint> relay = platform::Endpoint::Parse(address);
  // A text that does not parse leaves the previous host and port in use and starts no attempt.
  if (!relay) return log::Error("Could not parse relay server address: {}", address);
  serverAddress = relay->host;
  port = relay->port;
  isRelayAddressKnown = true;
  StartRoutine(Connect());
}

bool Network::NeedsConnection() const {
  if (!isRelayAddressKnown) return false;
  if (IsRelayConnected()) {
    log::Info("Relay already connected");
    return false;
  }
  // An attempt under way counts as no need, so that overlapping `Connect` routines do not dial
  // twice.
  return transport && !transport->IsConnecting();
}

engine::Routine Network::Connect() {
  if (!NeedsConnection()) co_return;
  co_await engine::RealSeconds(reconnectDelay.Seconds());
  // Asked again because other code runs during the wait: another routine may have dialled by now,
  // or the transport may be gone.
  if (!NeedsConnection()) co_return;

  // Counted before the attempt, so that one which throws lengthens the next wait too.
  reconnectDelay.NoteAttempt();
  try {
    transport->Connect({serverAddress, port}, SharedKey());
  } catch (const platform::SocketError& error) {
    log::Info("Error connecting: {}", error.what());
  }
  log::Info("Connecting to {}:{}", serverAddress, port);
}

void Network::DisconnectRelay() {
  if (instance && instance->transport) instance->transport->DisconnectAll();
}

bool Network::IsRelayConnected() {
  if (!instance) return false;
  return Mode() == NetworkMode::Local ||
         (instance->transport && instance->transport->IsConnected());
}

NetworkConnectionStatus Network::ConnectionStatus() {
  if (!ServerAPI::Instance) return NetworkConnectionStatus::NotConnected;
  const NetworkConnectionStatus link = ServerAPI::Instance->ServerLinkConnectionStatus();
  // Only a `Connected` link is overruled by a missing relay. Other states of the link are returned
  // as they are.
  const bool lacksRelay = link == NetworkConnectionStatus::Connected && !IsRelayConnected();
  return lacksRelay ? NetworkConnectionStatus::NotConnected : link;
}

void Network::UpdateConnectionStatus() {
  if (!instance) return;
  const NetworkConnectionStatus status = ConnectionStatus();
  // The new status is stored before the event is raised, so a handler that calls back in here does
  // not announce it a second time.
  if (std::exchange(instance->prevSignaledConnectionStatus, status) != status) {
    ConnectionStatusChanged.Raise(status);
  }
}

int Network::Ping() {
  return instance && instance->transport ? instance->transport->FirstPing() : 0;
}

void Network::Simulate(NetworkFaults faults) {
  instance->packetLoss = faults.packetLoss;
  instance->latency = faults.latency;
  instance->jitter = faults.jitter;
}

void Network::PollTransport() {
  using Kind = TransportEvent::Kind;
  // Passed on at each poll, so a change made by `Simulate` takes effect at the next one, and also
  // reaches a transport created later.
  transport->Simulate({packetLoss, latency, jitter});
  for (const TransportEvent& event : transport->Poll()) {
    if (event.kind == Kind::Connected) OnPeerConnected(event);
    if (event.kind == Kind::Disconnected) OnPeerDisconnected(event);
    if (event.kind == Kind::Received) OnMessage(event);
    if (!transport) return;  // a handler has stopped us
    // Must follow the null check, since the handlers above may have reset `transport`.
    if (event.kind == Kind::Error && !transport->IsConnected()) StartRoutine(Connect());
  }
  transport->Flush();
}

void Network::OnPeerConnected(const TransportEvent& event) {
  log::Info("Peer connected: {}", event.address.ToString());
  if (mode == NetworkMode::Server) AdmitPeer(event.peer);
  if (mode != NetworkMode::Client) return;
  UpdateConnectionStatus();
  reconnectDelay.NoteSuccess();
}

void Network::OnPeerDisconnected(const TransportEvent& event) {
  log::Info("Peer disconnected: {} - {}, {}", event.address.ToString(),
            engine::EnumName(event.reason), event.socketError);
  serverPlayers.erase(event.peer);
  // These modes outlive the loss of one peer, so the session and the remaining players stay.
  if (mode == NetworkMode::Server || mode == NetworkMode::PeerToPeer) return;
  LoseSession();
  // A switch to `Local` ended the session on purpose: the race goes on offline.
  if (mode == NetworkMode::Local) return;
  if (platform::DeviceInfo::Get().isBatchMode) engine::World::Current().RequestQuit();
  UpdateConnectionStatus();
  if (!IsRelayConnected()) StartRoutine(Connect());
}

void Network::OnMessage(const TransportEvent& event) {
  if (mode == NetworkMode::Server) {
    // The message goes to the other peers unread and whole, with its delivery method, before the
    // server reads it for itself.
    for (const PeerId peer : transport->ConnectedPeers()) {
      if (peer != event.peer) transport->Send(peer, event.message, event.method);
    }
  }
  currentPacketDeliveryMethod = event.method;
  // Kept for the handlers that `ReadAll` calls: `OnHello` answers this peer, and `SubscribePacket`
  // passes the method on.
  currentPacketPeer = event.peer;
  try {
    // Packets that come before a malformed one in the same message have already been handled when
    // the error is caught.
    packets.ReadAll(event.message);
  } catch (const WireError& error) {
    log::Error("Dropped the rest of a message: {}", error.what());
  } catch (...) {
    engine::ReportException(this, "a packet handler");
  }
}

}  // namespace net
