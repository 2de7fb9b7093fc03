#pragma once

#include "net/scene/network_component.h"

namespace net {

/// Up to 21 control bits, which the owner sets and every peer reads.
class NetworkPlayer : public NetworkComponent {
 public:
  NetworkPlayer() { preferredNetworkChannel = DeliveryMethod::ReliableOrdered; }

  void Serialize(NetworkWriter& writer) override;
  void Deserialize(NetworkReader& reader, net::PlayerId sender) override;

  net::PlayerId PlayerId() const { return owner; }
  void SetControl(std::uint32_t control, bool set);
  bool GetControl(std::uint32_t control) const { return (controls & control) != 0; }
  /// Reads a control and takes it away. The next update still carries it to the others.
  bool HandleCommand(std::uint32_t control);

 protected:
  /// The local input on the owner, and the bits last received elsewhere.
  std::uint32_t controls = 0;

 private:
  std::uint32_t remoteControls = 0;
  std::uint32_t localHandledCommands = 0;
};

}  // namespace net
