/*
 * Turns each input into either one typed packet or a few packed values, and reads it with the
 * network code. A WireError is the expected way to refuse bad bytes; an abort or any other
 * exception counts as a failure.
 */
#include <cstdlib>

#include "backend/relay/forwarding_rules.h"
#include "net/scene/network_utils.h"
#include "net/wire/packet_processor.h"
#include "net/wire/scene_packets.h"

namespace {

/// Puts the hash of one of the packet types in front of the body, as no fuzzer would guess one.
template <class... Packets>
void ReadAsOneOf(std::uint8_t choice, engine::ByteView body) {
  constexpr net::PacketHash kHashes[] = {net::kHashOf<Packets>...};
  net::NetworkWriter message;
  // The remainder keeps the index inside the list: with ten types, a choice of 13 picks the
  // fourth.
  message.Put<net::PacketHash>(kHashes[choice % std::size(kHashes)]);
  message.PutRaw(body);

  net::PacketProcessor processor;
  (processor.Subscribe<Packets>([](const Packets& packet) { net::PacketBytes(packet); }), ...);
  processor.ReadAll(message.Data());
  // Reached only if ReadAll has not thrown.
  backend::MayForward(message.Data(), 1);
}

void ReadValues(engine::ByteView body) {
  net::NetworkReader reader(body);
  // The three reads share one reader, so each continues where the last stopped. Whatever the
  // bytes, the bits must stay below 2097152 and the vectors finite.
  if (net::NetworkUtils::GetBits(reader) >= 1 << 21 ||
      !engine::IsFinite(net::NetworkUtils::GetCompressedVector3(reader)) ||
      !engine::IsFinite(net::NetworkUtils::GetNormalizedQuaternion(reader))) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const engine::ByteView body(data + 1, size - 1);
  try {
    if (data[0] >= 200) {
      ReadValues(body);
    } else {
      ReadAsOneOf<net::FindSession, net::ConnectInfo, net::HelloPacket, net::HelloPacketAck,
                  net::Bye, net::SessionReady, net::SessionUpdated, net::CreateObjectPacket,
                  net::DestroyObjectPacket, net::SceneUpdatePacket>(data[0], body);
    }
  } catch (const net::WireError&) {
  }
  return 0;
}
