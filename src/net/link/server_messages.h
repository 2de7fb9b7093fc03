/*
 * Declares the builders of the requests, each of which returns a message ready for
 * `ServerLink::SendMessage`.
 */
#pragma once

#include "net/link/server_link.h"

/// The requests that the game server understands.
namespace net {

ServerLink::Message HandshakeMessage();
ServerLink::Message PollTimeMesssage(std::int64_t clientTime, std::int64_t sessionToken);
// `begin` and `end` go out exactly as given, so the caller must choose a range that the server
// takes.
ServerLink::Message GetLeaderboardMessage(std::string_view lbId, int begin, int end,
                                          bool descending);
ServerLink::Message GetLeaderboardPositionMessage(std::string_view lbId, std::string_view playerId,
                                                  bool descending);
// The leaderboard comes first, then the player: both are string views, so a swapped pair still
// compiles.
ServerLink::Message SetLbScoreMessage(std::string_view lbId, std::string_view playerId, int score);
ServerLink::Message UpdatePlayerNameMessage(std::string_view playerId, std::string_view name);
ServerLink::Message UpdatePlayerDataMessage(std::string_view playerId, std::string_view data);
ServerLink::Message StoreProfileMessage(std::string_view playerId, engine::Json profile);
ServerLink::Message FetchProfileMessage(std::string_view playerId);

}  // namespace net
