#pragma once

#include "net/wire/session_packets.h"

namespace backend {

/// Whether the other members may be given this message of `sender`: it must not speak for the relay
/// or for another player. Throws `net::WireError` for a malformed one.
bool MayForward(engine::ByteView message, net::PlayerId sender);

}  // namespace backend
