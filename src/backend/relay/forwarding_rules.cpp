/*
 * Sorts a message by its leading packet hash. Four session packets are always refused, packets
 * that name a player pass only when that id is the sender's own, and hashes not listed here pass
 * without their contents being read.
 */
#include "backend/relay/forwarding_rules.h"

#include "net/wire/scene_packets.h"

namespace backend {

bool MayForward(engine::ByteView message, net::PlayerId sender) {
  net::NetworkReader reader(message);
  // Clients read on after a packet, so bytes behind its end could hold anything.
  switch (reader.Get<net::PacketHash>()) {
    case net::kHashOf<net::ConnectInfo>:
    case net::kHashOf<net::Bye>:
    case net::kHashOf<net::SessionReady>:
    case net::kHashOf<net::SessionUpdated>:
      return false;
    case net::kHashOf<net::HelloPacket>:
      return net::ReadPacket<net::HelloPacket>(reader).playerId == sender && reader.IsAtEnd();
    case net::kHashOf<net::HelloPacketAck>:
      return net::ReadPacket<net::HelloPacketAck>(reader).playerId == sender && reader.IsAtEnd();
    case net::kHashOf<net::SceneUpdatePacket>:
      return net::ReadPacket<net::SceneUpdatePacket>(reader).sender == sender && reader.IsAtEnd();
    // Read only to move the reader to the packet's end: a single byte left over makes the answer
    // false.
    case net::kHashOf<net::CreateObjectPacket>:
      net::ReadPacket<net::CreateObjectPacket>(reader);
      return reader.IsAtEnd();
    case net::kHashOf<net::DestroyObjectPacket>:
      net::ReadPacket<net::DestroyObjectPacket>(reader);
      return reader.IsAtEnd();
    default:
      return true;
  }
}

}  // namespace backend
