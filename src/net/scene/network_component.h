#pragma once

#include "engine/scene/component.h"
#include "net/scene/player_network_info.h"
#include "net/wire/delivery_method.h"
#include "net/wire/scene_packets.h"

namespace net {

/// A component with a copy on every peer. Its owner sets `networkBitsDirty` to have `Serialize`
/// called at the end of the frame, and the others get the bytes in `Deserialize`.
///
/// Records carry no length, so each read must take exactly what its write gave. `id`, `owner` and
/// the create data are in place by `OnStart`, but not yet in `OnCreate` or `OnEnable`.
class NetworkComponent : public engine::Component {
 public:
  static constexpr std::uint32_t kAllBits = ~0u;

  static void Describe(engine::Schema<NetworkComponent>& schema);

  virtual void Serialize(NetworkWriter& /*writer*/) {}
  /// May throw `WireError`, as the reader does, to refuse what it has read.
  virtual void Deserialize(NetworkReader& /*reader*/, PlayerId /*sender*/) {}
  /// The state from which a peer builds its copy: at creation, and again for each late joiner.
  virtual void SerializeCreate(NetworkWriter& /*writer*/) {}
  virtual void DeserializeCreate(NetworkReader& /*reader*/) {}

  /// Whether this client simulates it, for its player or for one of its bots.
  bool IsLocalPlayer() const;
  bool IsLocalHumanPlayer() const;
  bool IsLocalBotPlayer() const;
  /// The link to its owner.
  PlayerNetworkInfo& NetworkInfo() const;

  ComponentId id = 0;
  PlayerId owner = 0;
  /// Lets it pass to the first player of a session, from a leaver, or between bodies that touch.
  bool allowOwnershipTransfer = false;
  DeliveryMethod preferredNetworkChannel = DeliveryMethod::Unreliable;
  /// Any bit asks for an update. `Serialize` may read them; they are cleared after it.
  std::uint32_t networkBitsDirty = 0;
};

}  // namespace net
