/*
 * Runs the session on top of the link: asking for one, joining, greeting the other members, and
 * losing it. In a relayed session `ConnectInfo` starts it, `OnConnectInfo` fills the roster and
 * sends a hello, and each member that hears the hello answers with an acknowledgement.
 * `helloPacketAcks` records who has completed that exchange with us. In `Server` mode `AdmitPeer`
 * produces the `ConnectInfo` itself, and in `Local` mode `FindGameSession` reports a session at
 * once without packets.
 */
#include "engine/core/log.h"
#include "net/device_time.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"

namespace net {
namespace {

namespace log = engine::log;

constexpr int kServerSessionId = 1;

}  // namespace

void Network::FindGameSession(FindSession request) {
  Network& network = *instance;
  network.sessionJoinWindow = request.joinWindow;
  if (network.mode != NetworkMode::Local) {
    request.gameId = SharedKey();
    return SendToServer(request, DeliveryMethod::ReliableOrdered);
  }
  network.sessionTimeOffset = 0;
  network.sessionCreateTime = SessionTime();
  // Offline, the local player is the only member, and `connectedToSession` stays as it was, so
  // nothing here makes `Send` start sending.
  OnConnectedToSession.Raise(true, {*playerId});
}

void Network::LeaveGameSession() {
  // Must come before the flag is cleared, because `Send` drops packets outside a session.
  Send(LeaveSessionPacket{*playerId});
  instance->connectedToSession = false;
  // Its window ends with it: after a switch to `Local` it would start the next race unasked.
  instance->sessionJoinWindow = 0;
}

bool Network::IsHelloSequenceCompleted(PlayerId player) {
  return std::ranges::count(instance->helloPacketAcks, player, &HelloPacketAck::playerId) > 0;
}

void Network::EndLocalJoinWindow() {
  if (mode != NetworkMode::Local || sessionJoinWindow <= 0) return;
  // Widened so that a large join window cannot overflow the sum. With a creation time of 1000 and
  // a window of 30, the window is still open at 1030 and ends at 1031.
  if (SessionTime() <= std::int64_t{sessionCreateTime} + sessionJoinWindow) return;
  // A negative value marks the window as spent, so the scene is told at most once.
  sessionJoinWindow = -1;
  if (scene) scene->SessionReady(SessionTime());
}

void Network::SubscribeSessionPackets() {
  // Wraps a handler so that it runs only in a session and with a scene, which is why the handlers
  // passed to it use `scene` unchecked. `ConnectInfo` is subscribed directly because it is what
  // begins the session.
  const auto inSession = [this]<class T>(void (Network::*handler)(const T&)) {
    packets.Subscribe<T>([this, handler](const T& packet) {
      if (connectedToSession && scene) (this->*handler)(packet);
    });
  };
  inSession(&Network::OnBye);
  inSession(&Network::OnSessionReady);
  inSession(&Network::OnSessionUpdated);
  inSession(&Network::OnHello);
  packets.Subscribe<ConnectInfo>(std::bind_front(&Network::OnConnectInfo, this));
  packets.Subscribe<HelloPacketAck>(std::bind_front(&Network::OnHelloAck, this));
}

void Network::OnConnectInfo(const ConnectInfo& info) {
  if (!scene) return;
  // Set ahead of the rest because the hello at the end goes through `Send`, which needs it.
  connectedToSession = true;
  *playerId = info.playerId;
  sessionId = info.sessionId;
  sessionCreateTime = info.sessionCreateTime;
  // Whole seconds to add to the device's clock, with the fraction cut off: a server time of 1000 s
  // against 997500 ms on the device gives 2. The product is 64 bits wide, as Unix time in
  // milliseconds does not fit in 32.
  sessionTimeOffset =
      static_cast<int>((std::int64_t{info.serverTime} * 1000 - DeviceMilliseconds()) / 1000);
  helloPacketAcks.clear();

  // A sole member has nobody to take the scene from, so it becomes the owner.
  if (info.players.size() <= 1) scene->SetOwner(info.playerId);
  for (const PlayerId player : info.players) {
    // Enters members not yet known with an empty object, and leaves the objects of known ones
    // alone.
    if (!scene->Players().contains(player)) scene->SetPlayerObject(player, {});
  }
  Send(HelloPacket{info.playerId});
  OnConnectedToSession.Raise(true, info.players);
}

void Network::OnBye(const Bye& bye) {
  log::Info("Player disconnected: {}", bye.playerId);
  scene->PlayerDisconnected(bye.playerId);
  // Forgets the greeting too, so `IsHelloSequenceCompleted` turns false for the player who left.
  std::erase_if(helloPacketAcks,
                [&](const HelloPacketAck& entry) { return entry.playerId == bye.playerId; });
}

void Network::OnSessionReady(const SessionReady& ready) {
  log::Info("Session ready.");
  scene->SessionReady(ready.timestamp);
}

void Network::OnSessionUpdated(const SessionUpdated& update) {
  log::Info("Session updated.");
  scene->SessionUpdated(update.ids);
}

void Network::OnHello(const HelloPacket& hello) {
  log::Info("Hello from peer: {}", transport->AddressOf(currentPacketPeer).ToString());
  scene->SendOwnedToPeer(currentPacketPeer);
  Send(HelloPacketAck{.targetPlayer = hello.playerId, .playerId = *playerId});
  // The hello itself proves the other side is there, so it is recorded as if that player had
  // acknowledged us. When 3 greets 1, player 1 records 3 here, and player 3 records 1 once the
  // acknowledgement arrives.
  helloPacketAcks.push_back({.targetPlayer = *playerId, .playerId = hello.playerId});
}

void Network::OnHelloAck(const HelloPacketAck& acknowledgement) {
  // Acknowledgements go out to the whole session, so those meant for other players are skipped.
  if (acknowledgement.targetPlayer != *playerId) return;
  helloPacketAcks.push_back(acknowledgement);
  log::Info("Got hello packet ack from: {}", acknowledgement.playerId);
}

void Network::AdmitPeer(PeerId peer) {
  if (serverPlayerIdCounter == std::numeric_limits<PlayerId>::max()) {
    return log::Error("The server has run out of player ids");
  }
  // The first peer opens the session. Later ones join it and keep its creation time.
  if (!std::exchange(connectedToSession, true)) {
    sessionId = kServerSessionId;
    sessionCreateTime = SessionTime();
  }
  // Ids count upwards and are not reused after a peer leaves. The counter starts at 1, so the
  // first peer gets 2.
  serverPlayers[peer] = ++serverPlayerIdCounter;

  ConnectInfo info{serverPlayerIdCounter, {*playerId}, SessionTime(), sessionCreateTime, sessionId};
  // The new peer is in the map already, so the list names it along with the server and the earlier
  // peers.
  for (const auto& [member, id] : serverPlayers) info.players.push_back(id);
  SendToPeer(peer, info, DeliveryMethod::ReliableOrdered);
}

void Network::LoseSession() {
  helloPacketAcks.clear();
  if (scene) {
    // The bots are driven here, and go on racing without the relay.
    for (const auto& [player, object] : std::map(scene->Players())) {
      // The loop walks a copy of the roster, so it stays valid if `PlayerDisconnected` takes
      // players out.
      if (!IsLocalPlayer(player)) scene->PlayerDisconnected(player);
    }
  }
  connectedToSession = false;
}

}  // namespace net
