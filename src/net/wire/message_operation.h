#pragma once

#include <cstdint>

namespace net {

inline constexpr int kDefaultGameServerPort = 8901;

/// The "Operation" member of a request to the game server.
enum class MessageOperation : std::int32_t {
  Handshake = 1,
  GetTimeOffset = 2,
  GetNewRank = 3,
  GetLeaderBoard = 4,
  UpdateFriendlyName = 5,
  GetPlayerRank = 6,
  UpdateScore = 7,
  StoreProfile = 8,
  FetchProfile = 9,
  GetNextTracks = 10,
  GetPosition = 11,
  UpdatePublicData = 12,
};

}  // namespace net
