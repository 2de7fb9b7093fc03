#pragma once

#include <string>
#include <string_view>

namespace net {

/// How a board's row names its player. The game server takes a player's id as proof enough to
/// write that player's score, name and profile, so no reply names another player by it: a row
/// carries this key instead, which a client works out from its own id to find its own row, and
/// which nobody can turn back into the id.
std::string PublicPlayerKey(std::string_view playerId);

}  // namespace net
