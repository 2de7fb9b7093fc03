/*
 * Owns an ENet host and adds simulated network faults, a filter for incoming datagrams, and
 * bookkeeping for lockstep runs. `BeginUse` and `EndUse` bracket work on the host: the first sets
 * ENet's clock, the second collects its traffic counters. Incoming datagrams pass through
 * `Intercept`, which may drop them or hold them back. `ReleaseDueDatagrams` later brings the held
 * ones in again through the socket.
 */
#include "net/wire/datagram_host.h"

#include <span>

#include <enet/time.h>
#include <fcntl.h>

#include "platform/sockets/socket_address.h"
#include "platform/sockets/socket_handle.h"

namespace net {
namespace {

constexpr int kSocketBufferBytes = 4 << 20;

ENetAddress ToLibrary(const platform::Endpoint& endpoint) {
  const auto address = platform::SocketAddress::Resolve(endpoint);
  return {address.host, address.port};
}

}  // namespace

DatagramHost::DatagramHost(const platform::Endpoint& local, size_t maxPeers, size_t channels,
                           Lockstep* lockstep)
    : lockstep(lockstep) {
  self = ToLibrary(local);
  if (enet_initialize() == 0) host.reset(enet_host_create(&self, maxPeers, channels, 0, 0));
  if (!host) throw platform::SocketError::Last("listen on UDP " + local.ToString());
  // Keeps the socket from being inherited by programs that this process starts.
  fcntl(host->socket, F_SETFD, FD_CLOEXEC);
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);

  // `self` is where heralds are sent and what their sender is compared with, so it needs a real
  // address in place of the wildcard.
  if (self.host == ENET_HOST_ANY) self = ToLibrary({});
  // Read back from the host, because binding to port 0 lets the system choose one.
  self.port = host->address.port;
  if (lockstep) lockstep->AddDatagramPort(self.port);

  // A host has no slot for its owner, but the context of the compressor, which is off, is free.
  host->compressor.context = this;
  // ENet calls this for each datagram before parsing it. A result of 1 means it has been dealt
  // with, and 0 lets ENet go on.
  host->intercept = [](ENetHost* receiver, ENetEvent*) -> int {
    return static_cast<DatagramHost*>(receiver->compressor.context)->Intercept();
  };
}

DatagramHost::~DatagramHost() {
  if (lockstep) lockstep->RemoveDatagramPort(self.port);
}

std::uint32_t DatagramHost::Now() const {
  return lockstep ? static_cast<std::uint32_t>(lockstep->Now().count()) : enet_time_get();
}

void DatagramHost::BeginUse() {
  if (!lockstep) return;
  // Noted before the work as well as after it, because a peer may connect or disconnect in
  // between.
  areSendsCountable = TalksOnlyToParties();
  // To ENet a time of 0 means "never".
  enet_time_set(std::max(lockstep->protocolTime, Now() + 1));
}

void DatagramHost::EndUse() {
  // ENet's totals are 32 bits wide, so they are moved into our own sums and restarted from 0.
  bytesSent += std::exchange(host->totalSentData, 0);
  bytesReceived += std::exchange(host->totalReceivedData, 0);
  const auto sent = static_cast<int>(std::exchange(host->totalSentPackets, 0));
  const auto received = static_cast<int>(std::exchange(host->totalReceivedPackets, 0));
  if (!lockstep) return;

  lockstep->protocolTime = enet_time_get();
  if (sent > 0) lockstep->Stir();
  if (areSendsCountable && TalksOnlyToParties()) lockstep->CountDatagrams(sent);
  // Receipts are subtracted, so the count follows what is still on its way: 3 sent and 2 received
  // leave 1.
  lockstep->CountDatagrams(-received);
}

bool DatagramHost::TalksOnlyToParties() const {
  return std::ranges::all_of(std::span(host->peers, host->peerCount), [&](const ENetPeer& peer) {
    // Unused peer slots are in the disconnected state and so do not spoil the answer.
    return peer.state == ENET_PEER_STATE_DISCONNECTED ||
           lockstep->HasDatagramPort(peer.address.port);
  });
}

bool DatagramHost::IsHeldDatagramDue() const {
  // ENet's comparison allows for the 32-bit clock wrapping round.
  return !heldByDueTime.empty() && ENET_TIME_GREATER_EQUAL(Now(), heldByDueTime.begin()->first);
}

// ENet reads only from its socket. So each datagram is announced by a byte that the socket sends to
// itself, and takes the place of that byte when it comes in.
void DatagramHost::ReleaseDueDatagrams() {
  while (IsHeldDatagramDue()) {
    released.push_back(std::move(heldByDueTime.extract(heldByDueTime.begin()).mapped()));
    std::uint8_t herald = 0;
    const ENetBuffer buffer{.data = &herald, .dataLength = sizeof herald};
    // This send bypasses ENet's own counting, while the herald's arrival will be counted, so it is
    // added by hand to keep the two in balance.
    if (enet_socket_send(host->socket, &self, &buffer, 1) > 0) ++host->totalSentPackets;
  }
}

bool DatagramHost::SwapInReleasedDatagram() {
  const ENetAddress& sender = host->receivedAddress;
  if (released.empty() || sender.host != self.host || sender.port != self.port) return false;
  // Moved into a member because ENet reads from these bytes after `Intercept` has returned.
  beingRead = std::move(released.front());
  released.pop_front();
  host->receivedAddress = beingRead.sender;
  host->receivedData = beingRead.bytes.data();
  host->receivedDataLength = beingRead.bytes.size();
  return true;
}

bool DatagramHost::Intercept() {
  // A released datagram skips the faults, or it could be lost or delayed a second time. It still
  // has to pass `screen`.
  if (!SwapInReleasedDatagram()) {
    if (faults.packetLoss > 0 && dice.Range(0, 100) < faults.packetLoss) return true;
    if (faults.latency + faults.jitter > 0) {
      // Kept from going below 0, which would turn into a huge unsigned delay.
      const std::uint32_t delay = std::max(faults.latency + dice.Range(0, faults.jitter + 1), 0);
      // Copied because ENet reuses its receive buffer for the next datagram.
      engine::Bytes bytes(host->receivedData, host->receivedData + host->receivedDataLength);
      heldByDueTime.emplace(Now() + delay, HeldDatagram{host->receivedAddress, std::move(bytes)});
      return true;
    }
  }
  // Without a `screen` everything passes. Otherwise a datagram it rejects is dropped.
  return screen && !screen(host->receivedAddress, {host->receivedData, host->receivedDataLength});
}

}  // namespace net
