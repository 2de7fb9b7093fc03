#pragma once

#include <string>
#include <vector>

#include "net/wire/packet.h"

namespace net {

/// A member of a session, or a bot that one of them drives. 0 is nobody.
using PlayerId = std::uint8_t;

inline constexpr int kDefaultRelayPort = 8900;

/// Client to relay: place me in a session.
struct FindSession {
  static constexpr std::string_view kName = "Network+FindSession";
  std::string gameId;
  std::string playerId;
  /// Only sessions with the same filter match.
  std::string filter;
  std::int32_t minPlayers = 0;
  std::int32_t maxPlayers = 0;
  /// The seconds for which a new session accepts members.
  std::int32_t joinWindow = 0;
  /// 0 for any.
  std::int32_t sessionId = 0;
  std::string gameMode;
  std::string level;
};

/// Relay to client: you are in a session. Times are Unix seconds on the relay's clock.
struct ConnectInfo {
  static constexpr std::string_view kName = "Network+ConnectInfo";
  PlayerId playerId = 0;
  /// Every member, the receiver included.
  std::vector<PlayerId> players;
  std::int32_t serverTime = 0;
  std::int32_t sessionCreateTime = 0;
  std::int32_t sessionId = 0;
};

struct LeaveSessionPacket {
  static constexpr std::string_view kName = "Network+LeaveSessionPacket";
  PlayerId playerId = 0;
};

/// A newcomer greets the members, who answer with their objects and an acknowledgement.
struct HelloPacket {
  static constexpr std::string_view kName = "Network+HelloPacket";
  PlayerId playerId = 0;
};

struct HelloPacketAck {
  static constexpr std::string_view kName = "Network+HelloPacketAck";
  PlayerId targetPlayer = 0;
  PlayerId playerId = 0;
};

/// Relay to client: a member has left.
struct Bye {
  static constexpr std::string_view kName = "Network+Bye";
  PlayerId playerId = 0;
};

/// Relay to client: the join window is over and the match can start.
struct SessionReady {
  static constexpr std::string_view kName = "Network+SessionReady";
  std::int64_t timestamp = 0;
};

/// Relay to client: a description of each member. Our relay never sends it.
struct SessionUpdated {
  static constexpr std::string_view kName = "Network+SessionUpdated";
  std::vector<std::string> ids;
};

}  // namespace net
