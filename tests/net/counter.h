/*
 * Gives tests a replicated component whose bytes they can spell out by hand: creation and update
 * share one value byte, and Deserialize() leaves the padding unread.
 */
#pragma once

#include "engine/content/schema.h"
#include "net/scene/network_component.h"

namespace net {

/// The simplest replicated component: one number, followed in updates by `padding` bytes.
class Counter : public NetworkComponent {
 public:
  void Serialize(NetworkWriter& writer) override {
    if (isMute) return;
    SerializeCreate(writer);
    writer.PutRaw(engine::Bytes(padding));
  }
  void Deserialize(NetworkReader& reader, PlayerId) override { DeserializeCreate(reader); }
  // Only the low eight bits travel: 300 would arrive as 44.
  void SerializeCreate(NetworkWriter& writer) override { writer.Put<std::uint8_t>(value); }
  void DeserializeCreate(NetworkReader& reader) override { value = reader.Get<std::uint8_t>(); }

  void Set(int newValue) {
    value = newValue;
    networkBitsDirty = 1;
  }

  int value = 0;
  size_t padding = 0;
  bool isMute = false;
};

}  // namespace net
