#pragma once

#include "support/test_peer.h"

namespace test {

/// Connects another player to this run's own backend and has it ask for a session. It has its
/// `playerId` when this returns, and lives until the run ends. The request's `gameId` is filled in.
TestPeer& JoinAsPeer(net::FindSession request);

}  // namespace test
