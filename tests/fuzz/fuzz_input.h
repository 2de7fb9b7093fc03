#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/bytes.h"
#include "net/wire/network_writer.h"
#include "net/wire/packet.h"

namespace test {

/// Takes up to `count` bytes off the front of `input`.
inline engine::ByteView TakeFront(engine::ByteView& input, size_t count) {
  const engine::ByteView taken = input.first(std::min(count, input.size()));
  input = input.subspan(taken.size());
  return taken;
}

/// No fuzzer would guess a hash, so a message may begin with that of one of `Packets`, picked by
/// `kind`; a `kind` past them leaves the body as it is.
template <class... Packets>
engine::Bytes MessageOf(std::uint8_t kind, engine::ByteView body) {
  constexpr net::PacketHash kHashes[] = {net::kHashOf<Packets>...};
  net::NetworkWriter message;
  if (kind < std::size(kHashes)) message.Put<net::PacketHash>(kHashes[kind]);
  message.PutRaw(body);
  return engine::Bytes(message.Data().begin(), message.Data().end());
}

}  // namespace test
