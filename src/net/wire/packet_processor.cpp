#include "net/wire/packet_processor.h"

#include <fmt/format.h>

#include "net/wire/scene_packets.h"

namespace net {
namespace {

bool IsCheckedByRelay(PacketHash hash) {
  constexpr PacketHash kChecked[] = {kHashOf<ConnectInfo>,        kHashOf<Bye>,
                                     kHashOf<SessionReady>,       kHashOf<SessionUpdated>,
                                     kHashOf<HelloPacket>,        kHashOf<HelloPacketAck>,
                                     kHashOf<CreateObjectPacket>, kHashOf<DestroyObjectPacket>,
                                     kHashOf<SceneUpdatePacket>};
  return std::ranges::find(kChecked, hash) != std::end(kChecked);
}

}  // namespace

void PacketProcessor::ReadAll(engine::ByteView message) const {
  NetworkReader reader(message);
  // The relay cannot tell where a game packet ends, so it has not seen what hides behind one.
  bool isBehindGamePacket = false;
  while (!reader.IsAtEnd()) {
    const auto hash = reader.Get<PacketHash>();
    const auto found = readers.find(hash);
    if (found == readers.end()) throw WireError(fmt::format("Undefined packet {:016x}", hash));
    if (!IsCheckedByRelay(hash)) {
      isBehindGamePacket = true;
    } else if (isBehindGamePacket) {
      throw WireError("A session or scene packet follows a game packet");
    }
    const auto read = found->second;  // a copy, as a handler may subscribe again
    read(reader);
  }
}

}  // namespace net
