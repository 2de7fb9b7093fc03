#pragma once

#include "net/wire/link_secrets.h"
#include "net/wire/scene_packets.h"
#include "net/wire/transport.h"

namespace test {

/// Another player at the relay, with no world behind it: it sends what a test tells it to and keeps
/// all that it receives. Left to itself it only takes part in the hello sequence.
class TestPeer : private net::Lockstep::Party {
 public:
  struct Message {
    engine::Bytes bytes;
    net::DeliveryMethod method;
  };

  /// Connects at the end of the frame.
  TestPeer(net::Lockstep& lockstep, const platform::Endpoint& relay,
           std::string_view key = net::LinkSecrets::kDefaultKey);

  template <net::Packet T>
  void Send(const T& packet, net::DeliveryMethod method = net::DeliveryMethod::ReliableOrdered) {
    transport.SendToAll(net::PacketBytes(packet), method);
  }

  /// Sends one update record, in a frame newer than the last one sent.
  void SendUpdate(net::ComponentId component, engine::ByteView state,
                  net::DeliveryMethod method = net::DeliveryMethod::Unreliable);

  /// The packets of one type received so far, oldest first.
  template <net::Packet T>
  std::vector<T> Received() const {
    std::vector<T> packets;
    for (const Message& message : inbox) {
      if (auto packet = As<T>(message)) packets.push_back(std::move(*packet));
    }
    return packets;
  }

  net::Transport transport;
  std::vector<Message> inbox;
  /// 0 until it has been placed in a session.
  net::PlayerId playerId = 0;
  std::uint32_t frame = 0;
  bool greets = true;
  std::optional<net::DisconnectReason> disconnectReason;

 private:
  template <net::Packet T>
  static std::optional<T> As(const Message& message) {
    net::NetworkReader reader(message.bytes);
    if (reader.Get<net::PacketHash>() != net::kHashOf<T>) return std::nullopt;
    return net::ReadPacket<T>(reader);
  }

  bool IsBusy() const override { return transport.HasEvents(); }
  void Exchange() override;
  void Receive(Message message);
};

}  // namespace test
