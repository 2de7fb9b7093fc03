#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include <enet/enet.h>

#include "engine/core/bytes.h"
#include "engine/core/random.h"
#include "net/wire/lockstep.h"
#include "net/wire/network_faults.h"
#include "platform/sockets/endpoint.h"

namespace net {

/// An ENet host, with what lies between it and its socket: the clock that it runs on, the traffic
/// counts and the simulated faults. Private to the transport.
class DatagramHost {
 public:
  DatagramHost(const platform::Endpoint& local, size_t maxPeers, size_t channels,
               Lockstep* lockstep);
  ~DatagramHost();
  DatagramHost(const DatagramHost&) = delete;
  DatagramHost& operator=(const DatagramHost&) = delete;

  ENetHost* Get() const { return host.get(); }
  int Port() const { return self.port; }
  /// In milliseconds, wrapping round.
  std::uint32_t Now() const;

  /// Runs `work`, which may use the socket, on the right clock and counts what it moved.
  template <class Work>
  void Use(Work work) {
    BeginUse();
    work();
    EndUse();
  }

  bool IsHeldDatagramDue() const;
  /// Has ENet read the held datagrams whose time has come.
  void ReleaseDueDatagrams();

  NetworkFaults faults;
  /// Sees each datagram just before ENet reads it, and returns false for one that ENet is to skip.
  std::function<bool(const ENetAddress& sender, engine::ByteView datagram)> screen;
  std::uint64_t bytesSent = 0;
  std::uint64_t bytesReceived = 0;

 private:
  struct HeldDatagram {
    ENetAddress sender;
    engine::Bytes bytes;
  };

  void BeginUse();
  void EndUse();
  bool TalksOnlyToParties() const;
  /// Whether ENet is to skip the datagram that it has just received.
  bool Intercept();
  bool SwapInReleasedDatagram();

  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, enet_host_destroy};
  Lockstep* lockstep;
  ENetAddress self{};
  bool areSendsCountable = false;
  engine::Random dice;
  std::multimap<std::uint32_t, HeldDatagram> heldByDueTime;
  std::deque<HeldDatagram> released;
  HeldDatagram beingRead;
};

}  // namespace net
