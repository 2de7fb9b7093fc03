#include "backend/relay/relay_session.h"

namespace backend {

RelaySession::RelaySession(const net::FindSession& request, int number, std::int64_t now)
    : terms(request), number(number), createTime(now) {
  terms.maxPlayers = std::clamp(terms.maxPlayers, 1, 255);
}

bool RelaySession::Admits(const net::FindSession& request) const {
  return isOpen && !IsFull() && request.gameId == terms.gameId && request.filter == terms.filter &&
         (request.sessionId == 0 || request.sessionId == number);
}

bool RelaySession::IsFull() const {
  const int firstBotId = std::min(2 * terms.maxPlayers, 256);
  return std::ssize(members) >= terms.maxPlayers || nextPlayerId >= firstBotId;
}

net::ConnectInfo RelaySession::Join(net::PeerId peer, std::int64_t now) {
  net::ConnectInfo info{.playerId = static_cast<net::PlayerId>(nextPlayerId++),
                        .serverTime = static_cast<std::int32_t>(now / 1000),
                        .sessionCreateTime = static_cast<std::int32_t>(createTime / 1000),
                        .sessionId = number};
  members[peer] = info.playerId;
  for (const auto& [member, playerId] : members) info.players.push_back(playerId);
  std::ranges::sort(info.players);
  return info;
}

bool RelaySession::IsDueToStart(std::int64_t now) const {
  return isOpen && std::ssize(members) >= terms.minPlayers &&
         now - createTime >= std::int64_t{terms.joinWindow} * 1000;
}

}  // namespace backend
