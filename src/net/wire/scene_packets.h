#pragma once

#include "net/wire/session_packets.h"

namespace net {

/// A player's id in the top byte and that player's counter below it.
using ComponentId = std::int32_t;
inline constexpr ComponentId kNoComponent = -1;

enum class GameObjectFlag : std::uint8_t {
  None = 0,
  /// When its owner leaves, the object passes to the remaining player with the lowest id.
  Transferrable = 1,
  /// Players who join later never get the object.
  CreateAndForget = 2,
};

constexpr GameObjectFlag operator|(GameObjectFlag a, GameObjectFlag b) {
  return static_cast<GameObjectFlag>(static_cast<int>(a) | static_cast<int>(b));
}

struct CreateObjectPacket {
  static constexpr std::string_view kName = "NetworkScene+CreateObjectPacket";
  /// Names this creation, not a component.
  std::int32_t id = 0;
  PlayerId owner = 0;
  ComponentId parentId = kNoComponent;
  std::int32_t prefab = 0;
  std::vector<ComponentId> componentIds;
  /// Both are local to the parent when there is one.
  engine::Vec3 position;
  engine::Quat rotation;
  /// What `SerializeCreate` of each component wrote, back to back.
  engine::Bytes data;
  /// What the factory of a generated template reads.
  engine::Bytes parameters;
  GameObjectFlag flags = GameObjectFlag::None;

  bool HasFlag(GameObjectFlag flag) const {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
  }
};

struct DestroyObjectPacket {
  static constexpr std::string_view kName = "NetworkScene+DestroyObjectPacket";
  /// The id of the object's creation, or 0 when the sender does not know it.
  std::int32_t id = 0;
  std::vector<ComponentId> componentIds;
};

struct SceneUpdatePacket {
  static constexpr std::string_view kName = "NetworkScene+SceneUpdatePacket";
  /// Half the sender's ping in the top byte, and its frame number below it.
  std::uint32_t header = 0;
  PlayerId sender = 0;
  /// Records back to back: a component's id, then what its `Serialize` wrote.
  engine::Bytes data;

  void Init(PlayerId from, std::uint32_t frame, int ping, engine::ByteView records) {
    header = static_cast<std::uint32_t>(std::clamp(ping / 2, 0, 255)) << 24 | (frame & 0xFFFFFF);
    sender = from;
    data.assign(records.begin(), records.end());
  }

  std::uint32_t GetFrame() const { return header & 0xFFFFFF; }
  int GetPing() const { return static_cast<int>(header >> 24) * 2; }
};

}  // namespace net
