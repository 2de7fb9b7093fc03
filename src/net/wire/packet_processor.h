#pragma once

#include <functional>
#include <unordered_map>

#include "net/wire/packet.h"

namespace net {

/// Turns a received message into calls of one handler per packet type.
class PacketProcessor {
 public:
  /// Replaces the type's earlier handler.
  template <Packet T>
  void Subscribe(std::function<void(const T&)> handler) {
    readers[kHashOf<T>] = [handler = std::move(handler)](NetworkReader& reader) {
      handler(ReadPacket<T>(reader));
    };
  }

  /// Handles packets until no byte is left. Throws `WireError` at one that is malformed or has no
  /// handler; those before it have been handled by then.
  void ReadAll(engine::ByteView message) const;

 private:
  std::unordered_map<PacketHash, std::function<void(NetworkReader&)>> readers;
};

}  // namespace net
