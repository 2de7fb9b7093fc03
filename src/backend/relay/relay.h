#pragma once

#include <list>
#include <unordered_map>

#include "backend/backend.h"
#include "backend/relay/relay_session.h"

namespace backend {

/// Brings players together in sessions and passes each member's messages on to the others.
class Relay : public Server {
 public:
  explicit Relay(const BackendOptions& options);

  void Poll(std::chrono::milliseconds wait) override;
  bool HasWork() const override;

  int Port() const { return transport.Port(); }

 private:
  using Sessions = std::list<RelaySession>;

  void Receive(const net::TransportEvent& event);
  void Join(net::PeerId peer, const net::FindSession& request);
  Sessions::iterator Open(const net::FindSession& request);
  void Leave(net::PeerId peer);
  void Forward(const net::TransportEvent& event);
  void StartDueSessions();
  template <net::Packet T>
  void Announce(const RelaySession& session, const T& packet);

  const engine::WallClock& clock;
  net::Transport transport;
  /// Oldest first, so that those who have waited longest get company first.
  Sessions sessions;
  std::unordered_map<net::PeerId, Sessions::iterator> sessionOfPeer;
  int lastSessionNumber = 0;
};

}  // namespace backend
