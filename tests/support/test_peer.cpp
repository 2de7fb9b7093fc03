/*
 * Speaks the wire protocol as a player with no world. Exchange drains the transport into Receive,
 * which answers the hello sequence and files the message in the inbox; Received later decodes from
 * there by type.
 */
#include "support/test_peer.h"

namespace test {

TestPeer::TestPeer(net::Lockstep& lockstep, const platform::Endpoint& relay, std::string_view key)
    : Party(&lockstep), transport({.lockstep = &lockstep}) {
  transport.Connect(relay, std::string(key));
}

void TestPeer::SendUpdate(net::ComponentId component, engine::ByteView state,
                          net::DeliveryMethod method) {
  net::NetworkWriter record;
  record.Put<net::ComponentId>(component);
  record.PutRaw(state);
  net::SceneUpdatePacket packet;
  // Counted up before use, so the first update carries frame 1.
  packet.Init(playerId, ++frame, 0, record.Data());
  Send(packet, method);
}

void TestPeer::Exchange() {
  using Kind = net::TransportEvent::Kind;
  for (net::TransportEvent& event : transport.Poll()) {
    if (event.kind == Kind::Received) Receive({std::move(event.message), event.method});
    if (event.kind == Kind::Disconnected) disconnectReason = event.reason;
  }
}

void TestPeer::Receive(Message message) {
  if (const auto info = As<net::ConnectInfo>(message)) {
    // Stored before the greeting, which carries it.
    playerId = info->playerId;
    if (greets) Send(net::HelloPacket{playerId});
  } else if (const auto hello = As<net::HelloPacket>(message); hello && greets) {
    Send(net::HelloPacketAck{.targetPlayer = hello->playerId, .playerId = playerId});
  }
  // Last, because the move empties the message that the checks above read.
  inbox.push_back(std::move(message));
}

}  // namespace test
