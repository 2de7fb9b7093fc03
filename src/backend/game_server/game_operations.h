#pragma once

#include "backend/game_server/player_store.h"
#include "engine/core/wall_clock.h"

namespace backend {

/// What each request to the game server does, apart from any socket.
class GameOperations {
 public:
  /// What the server knows about the connection that a request came by.
  struct Caller {
    std::int64_t sessionToken = 0;
    /// "host:port".
    std::string relayAddress;
  };

  GameOperations(const std::filesystem::path& databaseFile, const engine::WallClock& clock);

  /// Always gives a reply with the request's "MessageId", because clients wait for ever. That of a
  /// request that could not be carried out holds only an "Error" besides.
  engine::Json Answer(const engine::Json& request, const Caller& caller);

 private:
  engine::Json CarryOut(const engine::Json& request, const Caller& caller);
  /// Its rows name their players by the keys that the store knows them by, never by their ids.
  engine::Json ReadBoard(const engine::Json& request);
  engine::Json FetchProfile(const engine::Json& request);

  PlayerStore store;
  const engine::WallClock& clock;
};

}  // namespace backend
