#pragma once

#include <map>

#include "net/wire/session_packets.h"
#include "net/wire/transport.h"

namespace backend {

/// The players of one match, and the rules for who may still join them.
class RelaySession {
 public:
  /// Times are Unix milliseconds.
  RelaySession(const net::FindSession& request, int number, std::int64_t now);

  bool Admits(const net::FindSession& request) const;
  net::ConnectInfo Join(net::PeerId peer, std::int64_t now);
  void Leave(net::PeerId peer) { members.erase(peer); }

  /// Whether the match should start. Being full does not hurry it: some modes end a round on that.
  bool IsDueToStart(std::int64_t now) const;
  void Close() { isOpen = false; }

  int Number() const { return number; }
  const std::map<net::PeerId, net::PlayerId>& Members() const { return members; }

 private:
  bool IsFull() const;

  net::FindSession terms;
  int number;
  std::int64_t createTime;
  std::map<net::PeerId, net::PlayerId> members;
  /// An id is never given twice: the others would take a successor's updates for stale ones.
  int nextPlayerId = 1;
  bool isOpen = true;
};

}  // namespace backend
