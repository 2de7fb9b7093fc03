/*
 * Carries messages and connection events over one ENet host, and puts a key exchange on an extra
 * channel before a connection counts as accepted. Polling leads to `Serve`, which waits, corrects
 * the clocks after a pause, reads the socket and then tends the connections. What happens on the
 * way collects in `events` until `Poll` hands it over. The `data` pointer of an ENet peer leads to
 * its entry in `connections`, and both must be set and cleared together. In lockstep, `Exchange`
 * drives `Serve` instead, and `Poll` and `Flush` leave the socket alone.
 */
#include "net/wire/transport.h"

#include <cerrno>
#include <unordered_map>

#include <enet/enet.h>
#include <enet/protocol.h>
#include <enet/time.h>

#include "engine/core/log.h"
#include "net/wire/datagram_host.h"
#include "platform/sockets/socket_address.h"
#include "platform/sockets/socket_handle.h"

namespace net {
namespace {

using Kind = TransportEvent::Kind;

/// The caller's first message here is the key, and any answer is the acceptance.
constexpr std::uint8_t kKeyChannel = kDeliveryMethodCount;
// The content is not looked at: `Deliver` takes the arrival of a message as the acceptance.
constexpr std::uint8_t kAcceptance[] = {1};
// Travels as the data of ENet's disconnect, where `Handle` on the other side compares it. Both
// ends must agree on the number.
constexpr std::uint32_t kRejectionCode = 1;

// Silence is judged at this pace, so a timeout can be noticed about this much late.
constexpr std::uint32_t kTendMilliseconds = 250;
constexpr std::uint32_t kKeepAliveMilliseconds = 1000;
/// ENet notices silence only when a resend is due, which is ever later. It is a backstop here.
constexpr std::uint32_t kResendLimitMilliseconds = 20'000;
// ENet holds this against each peer's received but undelivered data. It comes to 16 * 64 KiB = 1
// MiB.
constexpr size_t kMaxWaitingBytes = 16 * Transport::kMaxMessageBytes;
/// So that a flood cannot keep one poll from returning.
constexpr int kMaxEventsPerPoll = 4096;
// Errors have a lower limit of their own, so a socket that keeps failing ends the loop after 64
// rounds, not 4096.
constexpr int kMaxErrorsPerPoll = 64;
/// Turned-away callers are told of in the log at most this often.
constexpr std::uint32_t kRefusalReportMilliseconds = 10'000;
/// A side serves its socket many times a second. A longer gap means that it was held still, its
/// process or its whole machine, and heard nothing in that time through no fault of its peers.
constexpr std::uint32_t kLongestAbsenceMilliseconds = 1000;

// A channel's number is the value of its delivery method. The default branch also covers the key
// channel, so the key and its acceptance are sent reliably. Without the fragment flag, ENet would
// send an unreliable message that needs splitting as reliable fragments.
std::uint32_t FlagsOf(std::uint8_t channel) {
  switch (static_cast<DeliveryMethod>(channel)) {
    case DeliveryMethod::Unreliable:
      return ENET_PACKET_FLAG_UNSEQUENCED | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    case DeliveryMethod::Sequenced:
      return ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    default:
      return ENET_PACKET_FLAG_RELIABLE;
  }
}

/// Takes as long for a near miss as for a wild guess.
bool IsSameKey(engine::ByteView shown, std::string_view key) {
  // The loop below indexes `shown` by the length of `key`, so the lengths must match first.
  if (shown.size() != key.size()) return false;
  // Gathers the differing bits of all bytes, so the loop has no reason to stop at the first
  // mismatch.
  int difference = 0;
  for (size_t i = 0; i < key.size(); ++i)
    difference |= shown[i] ^ static_cast<std::uint8_t>(key[i]);
  return difference == 0;
}

/// Whether the datagram opens a handshake: it is addressed to no peer, and begins with a connect.
bool IsConnectRequest(engine::ByteView datagram) {
  constexpr size_t kShortHeaderBytes = 2;
  if (datagram.size() <= kShortHeaderBytes) return false;
  // ENet sends this field in network byte order, high byte first.
  const auto header = static_cast<std::uint16_t>(datagram[0] << 8 | datagram[1]);
  // The low 12 bits hold the peer's number, and all ones mean that none has been assigned yet. The
  // bits above them are flags, which the mask removes.
  if ((header & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID) return false;
  // The sent time is optional. A header of 0x8FFF has all ones for the peer and the sent-time
  // flag, so the header takes 4 bytes and the first command is at index 4. With 0x0FFF it is at
  // index 2.
  const size_t headerBytes = (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)
                                 ? sizeof(ENetProtocolHeader)
                                 : kShortHeaderBytes;
  return datagram.size() > headerBytes &&
         (datagram[headerBytes] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

/// A peer that ENet has begun to take in, before it is announced.
bool IsUnannounced(const ENetPeer& peer) {
  // The range leaves out `ENET_PEER_STATE_CONNECTING`, the state of a call made by this side.
  // `data` stays null until `Handle` sees the connect event and calls `Add`.
  return peer.data == nullptr && peer.state >= ENET_PEER_STATE_ACKNOWLEDGING_CONNECT &&
         peer.state <= ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

// Lives in a `std::map`, whose elements do not move, so `ENetPeer::data` can point at it until
// `Remove` erases it.
struct Connection {
  PeerId id;
  ENetPeer* peer;
  platform::Endpoint address;
  /// The key to show, when this side called.
  std::optional<std::string> outgoingKey;
  // Until `Accept` sets this, `FindAccepted` hides the connection from the public methods.
  bool isAccepted = false;
  // In ENet's time. `Tend` measures silence from here.
  std::uint32_t lastHeard = 0;
  // The peer's `lastReceiveTime` as of the previous tending. A different value means that the peer
  // has acknowledged something since.
  std::uint32_t lastAcknowledgement = 0;
};

}  // namespace

class Transport::State : public Lockstep::Party {
 public:
  // `host` is declared first because `lastTended` reads its clock during initialization, and
  // `lastServed` copies `lastTended` in turn. The host gets one channel per delivery method and
  // one more for the key.
  explicit State(Options options)
      : Party(options.lockstep),
        host(options.local, options.maxPeers, kKeyChannel + 1, options.lockstep),
        acceptedKey(std::move(options.acceptedKey)),
        maxHandshakesPerAddress(options.maxHandshakesPerAddress),
        handshakeTimeout(static_cast<std::uint32_t>(options.handshakeTimeout.count())),
        lastTended(host.Now()),
        lastServed(lastTended) {
    host.Get()->maximumPacketSize = kMaxMessageBytes;
    host.Get()->maximumWaitingData = kMaxWaitingBytes;
    if (!acceptedKey) {
      host.Get()->duplicatePeers = 0;  // refuses every caller
    } else {
      // ENet compares this with the number of peers at the caller's address. A larger option is
      // cut to 4095, the highest value that ENet's peer numbers allow.
      host.Get()->duplicatePeers =
          std::min<size_t>(options.maxPeersPerAddress, ENET_PROTOCOL_MAXIMUM_PEER_ID);
      // Only connect requests pay for the scan over the peers. Other datagrams pass straight to
      // ENet.
      host.screen = [this](const ENetAddress& sender, engine::ByteView datagram) {
        return !IsConnectRequest(datagram) || AdmitsCaller(sender);
      };
    }
  }

  // Tells the lockstep that an `Exchange` has something to do: messages to send, tending that is
  // due, or a held datagram whose time has come.
  bool IsBusy() const override { return hasUnsent || IsTendingDue() || host.IsHeldDatagramDue(); }
  void Exchange() override { Serve({}); }
  bool IsInLockstep() const { return lockstep != nullptr; }

  // The connection is added before ENet reports anything, so the later connect event finds it in
  // `peer->data` and does not add a second one. `outgoingKey` also marks the direction: its
  // presence means that this side called.
  void Connect(const platform::Endpoint& remote, std::string key) {
    const auto resolved = platform::SocketAddress::Resolve(remote);
    const ENetAddress address{resolved.host, resolved.port};
    // Only queues the handshake, which leaves with the next flush or service. The result is null
    // when every peer slot is taken.
    ENetPeer* peer = enet_host_connect(host.Get(), &address, kKeyChannel + 1, 0);
    if (!peer) throw platform::SocketError("No room for another connection");
    Add(peer).outgoingKey = std::move(key);
    hasUnsent = true;
  }

  void DisconnectAll() {
    host.Use([&] {
      // `enet_peer_disconnect_now` discards what is still queued for a peer, so messages sent just
      // before must leave first.
      enet_host_flush(host.Get());
      // `Drop` erases the entry, so the loop takes the first one anew each time.
      while (!connections.empty()) {
        Drop(connections.begin()->second, DisconnectReason::DisconnectPeerCalled);
      }
    });
  }

  void Send(const Connection& connection, engine::ByteView message, std::uint8_t channel) {
    // ENet copies the bytes here, so `message` need not outlive the call.
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), FlagsOf(channel));
    // A successful send hands the packet to ENet. After a failed one it still belongs to this side
    // and would leak.
    if (packet && enet_peer_send(connection.peer, channel, packet) < 0) enet_packet_destroy(packet);
    hasUnsent = true;
  }

  void Flush() {
    if (std::exchange(hasUnsent, false)) host.Use([&] { enet_host_flush(host.Get()); });
  }

  // The order matters. The clocks are corrected before ENet judges its peers by them, and tending
  // comes after reading, so that answers which have just arrived count before silence is measured.
  void Serve(std::chrono::milliseconds wait) {
    host.Use([&] {
      AwaitDatagram(wait);
      DiscountAbsence();
      host.ReleaseDueDatagrams();
      // Cleared before `Receive`, because a key or an acceptance queued while handling events must
      // set it again.
      hasUnsent = false;
      Receive();
      lastServed = host.Now();
      if (IsTendingDue()) Tend();
    });
  }

  // Gives null for an unknown id and for a connection still in its handshake, so callers treat the
  // two alike.
  const Connection* FindAccepted(PeerId id) const {
    const auto found = connections.find(id);
    return found != connections.end() && found->second.isAccepted ? &found->second : nullptr;
  }

  DatagramHost host;
  // Ids grow with each connection, so iteration goes from the oldest to the newest.
  std::map<PeerId, Connection> connections;
  std::vector<TransportEvent> events;

 private:
  /// Waits outside ENet, which would judge its peers by the clock the moment that it woke, before
  /// it had read a thing.
  void AwaitDatagram(std::chrono::milliseconds wait) {
    // Events that ENet has already queued can be handled at once, so there is no reason to sleep.
    if (wait.count() <= 0 || !enet_list_empty(&host.Get()->dispatchQueue)) return;
    // Messages queued earlier would otherwise sit here for the whole wait.
    enet_host_flush(host.Get());
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(host.Get()->socket, &condition, static_cast<enet_uint32>(wait.count()));
  }

  void Receive() {
    int errors = 0;
    for (int i = 0; i < kMaxEventsPerPoll && errors < kMaxErrorsPerPoll; ++i) {
      ENetEvent event;
      // On POSIX, a read that finds the socket drained leaves a code here, and that ends the loop
      // below. A code left over from an earlier call would end it too soon, after an empty
      // datagram.
      errno = 0;
      // Takes events already queued first, and reads the socket only when there are none.
      int result = enet_host_check_events(host.Get(), &event);
      if (result == 0) result = enet_host_service(host.Get(), &event, 0);
      // ENet also stops at an empty datagram and fails at an oversized one, both without a code.
      if (result == 0 && errno != 0) return;
      if (result > 0) {
        Handle(event);
      } else if (result < 0 && ++errors == 1 && errno != 0) {
        // Only the first failure of a call can raise an event. Its code is also kept for the next
        // `Disconnected` event.
        lastSocketError = errno;
        events.push_back({.kind = Kind::Error, .socketError = lastSocketError});
      }
    }
  }

  void Handle(const ENetEvent& event) {
    auto* connection = static_cast<Connection*>(event.peer->data);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      // A call made by this side was added in `Connect`. A null pointer means an incoming caller,
      // which becomes a connection here.
      Greet(connection ? *connection : Add(event.peer));
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // The received packet belongs to this side and is destroyed on every path, even when there
      // is no connection to deliver it to.
      const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet,
                                                                               enet_packet_destroy);
      if (connection) Deliver(*connection, {packet->data, packet->dataLength}, event.channelID);
    } else if (connection) {
      // The data is the number that the other side gave when it disconnected. Any value but the
      // rejection code counts as a plain close.
      Remove(*connection, event.data == kRejectionCode ? DisconnectReason::ConnectionRejected
                                                       : DisconnectReason::RemoteConnectionClose);
    }
  }

  Connection& Add(ENetPeer* peer) {
    // The first id is 1, which leaves the 0 of a default `TransportEvent` to no peer.
    const PeerId id{++connectionCount};
    const platform::SocketAddress address{peer->address.host, peer->address.port};
    Connection& connection =
        connections.emplace(id, Connection{id, peer, address.ToEndpoint()}).first->second;
    // Silence counts from here. For an incoming caller, messages do not renew it before the key is
    // accepted.
    connection.lastHeard = host.Now();
    peer->data = &connection;
    return connection;
  }

  void Greet(const Connection& connection) {
    // With no deceleration, ENet does not lower its throttle when round trips grow, which would
    // make it drop unreliable messages.
    enet_peer_throttle_configure(connection.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
    // The 0 selects ENet's default resend limit.
    enet_peer_timeout(connection.peer, 0, kResendLimitMilliseconds, kResendLimitMilliseconds);
    enet_peer_ping_interval(connection.peer, kKeepAliveMilliseconds);
    if (connection.outgoingKey) {
      Send(connection, engine::AsBytes(*connection.outgoingKey), kKeyChannel);
    }
  }

  // On the calling side, the first message accepts the connection and is then handled further, so
  // a game message that overtook the acceptance is not lost. On the answering side, nothing but
  // the key is looked at until the caller is accepted.
  void Deliver(Connection& connection, engine::ByteView message, std::uint8_t channel) {
    if (!connection.isAccepted && connection.outgoingKey) {
      Accept(connection);  // also on another channel, whose message may overtake the acceptance
    } else if (!connection.isAccepted) {
      // `CheckKey` may erase the connection, so nothing may touch it afterwards.
      if (channel == kKeyChannel) CheckKey(connection, message);
      return;
    }
    // Drops the acceptance itself and keeps the cast below within the delivery methods.
    if (channel >= kKeyChannel) return;
    connection.lastHeard = host.Now();
    events.push_back({.kind = Kind::Received,
                      .peer = connection.id,
                      .method = static_cast<DeliveryMethod>(channel),
                      .message = {message.begin(), message.end()}});
  }

  void CheckKey(Connection& connection, engine::ByteView shown) {
    if (!acceptedKey || !IsSameKey(shown, *acceptedKey)) {
      return Drop(connection, DisconnectReason::ConnectionRejected);
    }
    Send(connection, kAcceptance, kKeyChannel);
    Accept(connection);
  }

  void Accept(Connection& connection) {
    connection.isAccepted = true;
    // From here on the limit is `kTimeout`, measured afresh rather than from the start of the
    // handshake.
    connection.lastHeard = host.Now();
    events.push_back(
        {.kind = Kind::Connected, .peer = connection.id, .address = connection.address});
  }

  // ENet sends the notice at once and raises no event for it on this side, so `Remove` must follow
  // here.
  void Drop(Connection& connection, DisconnectReason reason) {
    const bool isRejection = reason == DisconnectReason::ConnectionRejected;
    enet_peer_disconnect_now(connection.peer, isRejection ? kRejectionCode : 0);
    Remove(connection, reason);
  }

  void Remove(Connection& connection, DisconnectReason reason) {
    // A caller that was never accepted had no `Connected` event, so it leaves without a
    // `Disconnected` one. An outgoing attempt reports its failure.
    if (connection.isAccepted || connection.outgoingKey) {
      events.push_back({.kind = Kind::Disconnected,
                        .peer = connection.id,
                        .address = connection.address,
                        .reason = reason,
                        .socketError = std::exchange(lastSocketError, 0)});
    }
    // ENet reuses its peer slots and does not clear this field. A stale pointer would make the
    // next caller in the slot pass for this connection.
    connection.peer->data = nullptr;
    // The key is copied because `connection` is a reference into the element being erased.
    connections.erase(PeerId(connection.id));
  }

  /// After a gap in which this side did not listen, every clock that measures a peer's silence,
  /// ours and ENet's, moves on by the gap: a peer is judged by whether it answers now.
  void DiscountAbsence() {
    // Suppose the socket was last read at 10200, a peer was last heard at 10000, and it is now
    // 13200. The absence is 3000, `lastHeard` moves to 13000, and the peer's silence counts as 200
    // ms instead of 3200.
    const std::uint32_t absence = ENET_TIME_DIFFERENCE(host.Now(), lastServed);
    if (absence <= kLongestAbsenceMilliseconds) return;
    for (auto& [id, connection] : connections) {
      connection.lastHeard = Later(connection.lastHeard, absence);
    }
    for (auto& [peer, start] : handshakeStarts) start.second = Later(start.second, absence);
    for (ENetPeer& peer : std::span(host.Get()->peers, host.Get()->peerCount)) {
      // These commands still wait for an acknowledgement, and ENet decides on resends and timeouts
      // by their `sentTime`.
      for (ENetListIterator at = enet_list_begin(&peer.sentReliableCommands);
           at != enet_list_end(&peer.sentReliableCommands); at = enet_list_next(at)) {
        // The list node is the first member of ENet's command, so a pointer to the node is one to
        // the command.
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
        command.sentTime = Later(command.sentTime, absence);
      }
      if (peer.earliestTimeout != 0) peer.earliestTimeout = Later(peer.earliestTimeout, absence);
    }
  }

  /// `time` moved on by `absence`, but no further than now; never 0, which ENet reads as "unset".
  std::uint32_t Later(std::uint32_t time, std::uint32_t absence) const {
    const std::uint32_t now = host.Now();
    // With an absence of 3000 and now at 5000, a time of 100 becomes 3100, and one of 4000 stops
    // at 5000. `ENET_TIME_DIFFERENCE` gives the distance in either direction, so a time in the
    // future would read as silence.
    const std::uint32_t moved = ENET_TIME_DIFFERENCE(now, time) > absence ? time + absence : now;
    return std::max<std::uint32_t>(moved, 1);
  }

  /// A caller that has not shown the key, from this side's point of view.
  static bool IsHandshaking(const ENetPeer& peer) {
    if (peer.data == nullptr) return IsUnannounced(peer);
    const auto& connection = *static_cast<const Connection*>(peer.data);
    return !connection.isAccepted && !connection.outgoingKey;
  }

  bool AdmitsCaller(const ENetAddress& sender) {
    const std::span peers(host.Get()->peers, host.Get()->peerCount);
    // Compares the host without the port, so callers on different ports of one address share the
    // limit.
    const auto handshakes = std::ranges::count_if(peers, [&](const ENetPeer& peer) {
      return peer.address.host == sender.host && IsHandshaking(peer);
    });
    // With a limit of 16, a caller is let in while 15 handshakes are under way and turned away at
    // 16. The flag makes tending due, since ENet raises no event for a handshake that has only
    // begun.
    if (static_cast<size_t>(handshakes) < maxHandshakesPerAddress) return hasNewCallers = true;
    ++refusedCallers;
    lastRefusedCaller = sender;
    return false;
  }

  /// ENet would keep an unanswered handshake for as long as half a minute.
  void EndLateHandshakes() {
    // The scan below records the new callers in `handshakeStarts`, which keeps tending due from
    // now on.
    hasNewCallers = false;
    for (ENetPeer& peer : std::span(host.Get()->peers, host.Get()->peerCount)) {
      if (!IsUnannounced(peer)) {
        handshakeStarts.erase(&peer);
        continue;
      }
      // The time is that of the tending which first saw the peer, not of its first datagram.
      auto [start, isNew] = handshakeStarts.try_emplace(&peer, peer.connectID, lastTended);
      // A different `connectID` means that another caller has taken the slot since, and its time
      // starts anew.
      if (!isNew && start->second.first != peer.connectID)
        start->second = {peer.connectID, lastTended};
      if (ENET_TIME_DIFFERENCE(lastTended, start->second.second) >= handshakeTimeout) {
        // Frees the slot without telling the caller and without raising an event.
        enet_peer_reset(&peer);
        handshakeStarts.erase(start);
      }
    }
  }

  void ReportRefusedCallers() {
    // The first refusal is reported at the next tending. Later ones add up in `refusedCallers`
    // until the interval has passed.
    if (refusedCallers == 0 ||
        (hasReportedRefusals &&
         ENET_TIME_DIFFERENCE(lastTended, lastRefusalReport) < kRefusalReportMilliseconds)) {
      return;
    }
    const platform::SocketAddress address{lastRefusedCaller.host, lastRefusedCaller.port};
    engine::log::Warning(
        "Turned away {} connection attempts from addresses with {} handshakes under way, the last "
        "from {}",
        std::exchange(refusedCallers, 0), maxHandshakesPerAddress, address.ToEndpoint().ToString());
    lastRefusalReport = lastTended;
    hasReportedRefusals = true;
  }

  // With nothing to watch, tending is not due, so an idle transport does not report itself busy in
  // lockstep.
  bool IsTendingDue() const {
    return (!connections.empty() || !handshakeStarts.empty() || hasNewCallers ||
            refusedCallers > 0) &&
           ENET_TIME_DIFFERENCE(host.Now(), lastTended) >= kTendMilliseconds;
  }

  void Tend() {
    lastTended = host.Now();
    // Steps on before tending, because `Drop` may erase the current entry. Erasing from a map
    // leaves the other iterators valid.
    for (auto next = connections.begin(); next != connections.end();) Tend((next++)->second);
    if (acceptedKey) {
      EndLateHandshakes();
      ReportRefusedCallers();
    }
  }

  void Tend(Connection& connection) {
    const std::uint32_t acknowledgement = connection.peer->lastReceiveTime;
    // The exchange also runs before acceptance, but only an accepted connection gains time by it.
    // A caller cannot put off its deadline by acknowledging packets without showing the key.
    const bool hasAnswered =
        std::exchange(connection.lastAcknowledgement, acknowledgement) != acknowledgement;
    if (connection.isAccepted && hasAnswered) connection.lastHeard = lastTended;

    const std::uint32_t silence = ENET_TIME_DIFFERENCE(lastTended, connection.lastHeard);
    const bool isCaller = !connection.isAccepted && !connection.outgoingKey;
    // With the defaults both limits are 5000 ms. An accepted connection is pinged at each tending
    // once it has been silent for more than 2000 ms, which gives it several chances to answer
    // before it is dropped.
    if (silence >= (isCaller ? handshakeTimeout : kTimeout.count())) {
      Drop(connection,
           connection.isAccepted ? DisconnectReason::Timeout : DisconnectReason::ConnectionFailed);
    } else if (connection.isAccepted && silence > 2 * kKeepAliveMilliseconds) {
      enet_peer_ping(connection.peer);  // ENet adds none of its own while one is unanswered
      hasUnsent = true;
    }
  }

  std::optional<std::string> acceptedKey;
  size_t maxHandshakesPerAddress;
  std::uint32_t handshakeTimeout;
  /// Of the peers that ENet is taking in: their connection's number and when it was first seen.
  std::unordered_map<const ENetPeer*, std::pair<std::uint32_t, std::uint32_t>> handshakeStarts;
  std::uint32_t lastTended;
  /// When the socket was last read.
  std::uint32_t lastServed;
  size_t refusedCallers = 0;
  ENetAddress lastRefusedCaller{};
  std::uint32_t lastRefusalReport = 0;
  bool hasReportedRefusals = false;
  bool hasNewCallers = false;
  std::uint32_t connectionCount = 0;
  int lastSocketError = 0;
  bool hasUnsent = false;
};

Transport::Transport(Options options) : state(std::make_unique<State>(std::move(options))) {}

Transport::~Transport() { state->DisconnectAll(); }

void Transport::Connect(const platform::Endpoint& remote, std::string key) {
  try {
    state->Connect(remote, std::move(key));
  } catch (const platform::SocketError&) {
    // No connection came of the attempt, so the event carries no peer and no code.
    state->events.push_back({.kind = Kind::Error});
    throw;
  }
}

void Transport::DisconnectAll() { state->DisconnectAll(); }

void Transport::Send(PeerId peer, engine::ByteView message, DeliveryMethod method) {
  if (message.size() > kMaxMessageBytes) {
    return engine::log::EngineError("A message of {} bytes is too long to send", message.size());
  }
  if (const Connection* connection = state->FindAccepted(peer)) {
    state->Send(*connection, message, static_cast<std::uint8_t>(method));
  }
}

void Transport::SendToAll(engine::ByteView message, DeliveryMethod method) {
  // `Send` looks each id up again and skips those not yet accepted.
  for (const auto& [id, connection] : state->connections) Send(id, message, method);
}

void Transport::Flush() {
  // In lockstep the messages stay queued, and `hasUnsent` makes the party busy until `Exchange`
  // sends them.
  if (!state->IsInLockstep()) state->Flush();
}

std::vector<TransportEvent> Transport::Poll(std::chrono::milliseconds wait) {
  // Events already collected are handed over without waiting for more.
  if (!state->IsInLockstep()) state->Serve(HasEvents() ? std::chrono::milliseconds() : wait);
  return std::exchange(state->events, {});
}

bool Transport::HasEvents() const { return !state->events.empty(); }

std::vector<PeerId> Transport::ConnectedPeers() const {
  std::vector<PeerId> peers;
  for (const auto& [id, connection] : state->connections) {
    if (connection.isAccepted) peers.push_back(id);
  }
  return peers;
}

bool Transport::IsConnected() const {
  return std::ranges::any_of(state->connections,
                             [](const auto& entry) { return entry.second.isAccepted; });
}

// Callers that ENet has not announced yet have no entry here and do not count.
bool Transport::IsConnecting() const {
  return std::ranges::any_of(state->connections,
                             [](const auto& entry) { return !entry.second.isAccepted; });
}

platform::Endpoint Transport::AddressOf(PeerId peer) const {
  const Connection* connection = state->FindAccepted(peer);
  return connection ? connection->address : platform::Endpoint{"", 0};
}

int Transport::Ping(PeerId peer) const {
  const Connection* connection = state->FindAccepted(peer);
  if (!connection) return 0;
  // A measurement would let the speed of the machine into a run on the virtual clock.
  if (state->IsInLockstep()) return state->host.faults.latency + state->host.faults.jitter / 2;
  // ENet's smoothed estimate, not the time of a single round trip.
  return static_cast<int>(connection->peer->roundTripTime);
}

int Transport::FirstPing() const {
  for (const auto& [id, connection] : state->connections) {
    if (connection.isAccepted) return Ping(id);
  }
  return 0;
}

int Transport::Port() const { return state->host.Port(); }
std::uint64_t Transport::BytesSent() const { return state->host.bytesSent; }
std::uint64_t Transport::BytesReceived() const { return state->host.bytesReceived; }
void Transport::Simulate(NetworkFaults faults) { state->host.faults = faults; }

}  // namespace net
