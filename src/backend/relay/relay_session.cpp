#include "backend/relay/relay_session.h"

namespace backend {

RelaySession::RelaySession(const net::FindSession& request, int number, std::int64_t now)
    : terms(request), number(number), createTime(now) {
  terms.maxPlayers = std::clamp(terms.maxPlayers, 1, 255);
}

// One track can hold a race, a time trial and a drift contest under one key, and each of them
// sends its progress in a layout of its own: players of different ones must never meet.
bool RelaySession::Admits(const net::FindSession& request) const {
  return isOpen && !IsFull() && request.gameId == terms.gameId && request.filter == terms.filter &&
         request.gameMode == terms.gameMode && request.level == terms.level &&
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
