/*
 * Each poll turns transport events into session changes or forwarded messages, then starts the
 * sessions that are due and flushes the transport. Joining stores an iterator to the peer's
 * session in `sessionOfPeer`, and leaving and forwarding look it up there. That map and the
 * sessions' member lists must change together: an entry means the peer is among that session's
 * members. A session is erased when its last member leaves, so no entry outlives it.
 */
#include "backend/relay/relay.h"

#include "backend/relay/forwarding_rules.h"
#include "engine/core/log.h"

namespace backend {
namespace {

constexpr size_t kMaxConnections = 1024;
/// In lockstep the only clients are those of this process, and every slot costs time.
constexpr size_t kMaxLockstepConnections = 32;

}  // namespace

Relay::Relay(const BackendOptions& options)
    : clock(options.clock),
      transport({.local = {options.host, options.relayPort},
                 .acceptedKey = options.secrets.sharedKey,
                 .maxPeers = options.lockstep ? kMaxLockstepConnections : kMaxConnections,
                 .maxHandshakesPerAddress = options.limits.relayHandshakesPerAddress,
                 .maxPeersPerAddress = options.limits.relayPeersPerAddress,
                 .handshakeTimeout = options.limits.relayHandshakeTime,
                 .lockstep = options.lockstep}) {}

void Relay::Poll(std::chrono::milliseconds wait) {
  for (const net::TransportEvent& event : transport.Poll(wait)) {
    if (event.kind == net::TransportEvent::Kind::Received) Receive(event);
    if (event.kind == net::TransportEvent::Kind::Disconnected) Leave(event.peer);
  }
  // Comes after the events, so players who joined in this poll already count towards a session's
  // minimum.
  StartDueSessions();
  transport.Flush();
}

// Started sessions are closed and no longer count as due, so they do not keep this true.
bool Relay::HasWork() const {
  return transport.HasEvents() || std::ranges::any_of(sessions, [&](const RelaySession& session) {
           return session.IsDueToStart(clock.UnixMilliseconds());
         });
}

void Relay::Receive(const net::TransportEvent& event) {
  try {
    net::NetworkReader reader(event.message);
    switch (reader.Get<net::PacketHash>()) {
      case net::kHashOf<net::FindSession>:
        // The request is read in full before `Join` runs, so a malformed one leaves the peer in
        // its present session.
        return Join(event.peer, net::ReadPacket<net::FindSession>(reader));
      case net::kHashOf<net::LeaveSessionPacket>:
        return Leave(event.peer);
      default:
        return Forward(event);
    }
  } catch (const net::WireError& error) {
    // Caught for each event, so `Poll` goes on with the next one.
    engine::log::Warning("Relay: dropped a message from {}: {}",
                         transport.AddressOf(event.peer).ToString(), error.what());
  }
}

void Relay::Join(net::PeerId peer, const net::FindSession& request) {
  // Must come first: overwriting the map entry alone would leave the peer listed in its old
  // session. It may also erase that session, so the search has to follow it.
  Leave(peer);
  auto session = std::ranges::find_if(
      sessions, [&](const RelaySession& candidate) { return candidate.Admits(request); });
  if (session == sessions.end()) session = Open(request);
  sessionOfPeer[peer] = session;

  const net::ConnectInfo info = session->Join(peer, clock.UnixMilliseconds());
  transport.Send(peer, net::PacketBytes(info), net::DeliveryMethod::ReliableOrdered);
  engine::log::Info("Relay: player {} joined session {}", info.playerId, info.sessionId);
}

Relay::Sessions::iterator Relay::Open(const net::FindSession& request) {
  // An id other than 0 is taken as it is. For 0 the counter advances past numbers in use: with the
  // last at 4 and a session 5 opened by request, 5 is passed over and 6 is given.
  int number = request.sessionId;
  while (number == 0) {
    number = ++lastSessionNumber;
    if (std::ranges::count(sessions, number, &RelaySession::Number) > 0) number = 0;
  }
  return sessions.emplace(sessions.end(), request, number, clock.UnixMilliseconds());
}

void Relay::Leave(net::PeerId peer) {
  // Extracting removes the entry but keeps its iterator readable until the end of this method. A
  // peer without a session gives an empty node, so leaving twice does nothing.
  const auto membership = sessionOfPeer.extract(peer);
  if (!membership) return;
  RelaySession& session = *membership.mapped();
  // Read before the member is erased, since the farewell below needs the id.
  const net::PlayerId playerId = session.Members().at(peer);
  session.Leave(peer);
  engine::log::Info("Relay: player {} left session {}", playerId, session.Number());

  Announce(session, net::Bye{playerId});
  // Last, because `session` refers into the list element that this destroys.
  if (session.Members().empty()) sessions.erase(membership.mapped());
}

void Relay::Forward(const net::TransportEvent& event) {
  const auto membership = sessionOfPeer.find(event.peer);
  if (membership == sessionOfPeer.end()) return;
  const auto& members = membership->second->Members();
  if (!MayForward(event.message, members.at(event.peer))) return;

  for (const auto& [member, playerId] : members) {
    if (member != event.peer) transport.Send(member, event.message, event.method);
  }
}

void Relay::StartDueSessions() {
  const std::int64_t now = clock.UnixMilliseconds();
  for (RelaySession& session : sessions) {
    if (!session.IsDueToStart(now)) continue;
    // Closing keeps later players out and stops the next poll from announcing the same start
    // again.
    session.Close();
    // The packet takes whole seconds: 12,345 ms is sent as 12.
    Announce(session, net::SessionReady{now / 1000});
  }
}

template <net::Packet T>
void Relay::Announce(const RelaySession& session, const T& packet) {
  const engine::Bytes message = net::PacketBytes(packet);
  for (const auto& [member, playerId] : session.Members()) {
    transport.Send(member, message, net::DeliveryMethod::ReliableOrdered);
  }
}

}  // namespace backend
