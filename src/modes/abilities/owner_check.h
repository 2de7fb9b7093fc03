#pragma once

#include "net/wire/session_packets.h"

namespace game {

/// Whether a record about something of `owner` may come from `sender`: the owner itself, or the
/// peer that drives the owner when it is a bot of the match.
bool IsSentByOwner(net::PlayerId owner, net::PlayerId sender);

}  // namespace game
