/*
 * Sends the state of local components and applies what peers send. `SendUpdate` goes through the
 * delivery channels, and for each one the dirty components are packed into one packet through the
 * shared `netDataWriter`. A record is a component id followed by whatever `Serialize` wrote, with
 * no length, so reader and writer must agree on every byte. Received unreliable packets pass a
 * freshness check first.
 */
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"

namespace net {
namespace {

using engine::Ref;
namespace log = engine::log;

/// Keeps an unreliable update within one datagram on any network.
constexpr size_t kUnreliablePayloadBytes = 505;

// `sendAll` overrides the dirty bits and the channel, but an inactive or foreign component is
// still left out.
bool IsToBeSent(const NetworkComponent& component, DeliveryMethod channel, bool sendAll) {
  const bool asks = component.networkBitsDirty != 0 && component.preferredNetworkChannel == channel;
  return (asks || sendAll) && component.Object().IsActiveInHierarchy() && component.IsLocalPlayer();
}

}  // namespace

std::uint32_t NetworkScene::Frame() {
  return GetPlayerNetworkInfo(*Network::playerId).LocalEstimatedFrame;
}

void NetworkScene::SendUpdate() {
  std::erase_if(networkComponents, std::logical_not());
  GetPlayerNetworkInfo(*Network::playerId).Ping = Network::Ping();
  // Runs before the sends, so that `Frame()` in the packets counts this update's time. A player
  // not yet heard from has no frame to estimate from, and stands still.
  for (auto& [player, info] : playerNetworkInfo) {
    if (player == *Network::playerId || info.LastReceivedFrame != 0) {
      info.Advance(engine::Time::UnscaledDelta());
    }
  }
  for (int channel = 0; channel < kDeliveryMethodCount; ++channel) {
    SendUpdateForChannel(static_cast<DeliveryMethod>(channel), false);
  }
}

void NetworkScene::SendUpdateForChannel(DeliveryMethod channel, bool sendAll) {
  netDataWriter.Reset();
  for (size_t i = 0; i < networkComponents.size(); ++i) {  // `Serialize` may add to the list
    NetworkComponent* component = networkComponents[i].Get();
    if (!component || !IsToBeSent(*component, channel, sendAll) || !WriteRecord(*component))
      continue;
    // Tested once a record is in: the loop ends when another id would no longer fit. Components
    // not reached keep their dirty bits for a later update.
    if (channel == DeliveryMethod::Unreliable &&
        netDataWriter.Length() + sizeof(ComponentId) > kUnreliablePayloadBytes) {
      log::Info("Update packet too big, can't send everything...");
      break;
    }
  }
  if (netDataWriter.Length() == 0) return;
  updatePacket.Init(*Network::playerId, Frame(), Network::Ping(), netDataWriter.Data());
  Network::Send(updatePacket, channel);
}

// The id is written on trial and cut off again if `Serialize` adds nothing, so no bare id reaches
// a reader. The dirty bits are cleared after `Serialize`, which may need them, and also when the
// record is dropped.
bool NetworkScene::WriteRecord(NetworkComponent& component) {
  const size_t start = netDataWriter.Length();
  netDataWriter.Put<ComponentId>(component.id);
  component.Serialize(netDataWriter);
  component.networkBitsDirty = 0;
  if (netDataWriter.Length() > start + sizeof(ComponentId)) return true;
  netDataWriter.Truncate(start);
  return false;
}

void NetworkScene::OnReceiveSceneUpdate(const SceneUpdatePacket& packet,
                                        DeliveryMethod deliveryMethod) {
  if (deliveryMethod == DeliveryMethod::Unreliable && !AcceptUnreliable(packet)) return;
  for (NetworkReader reader(packet.data); !reader.IsAtEnd();) {
    const auto id = reader.Get<ComponentId>();
    const Ref<NetworkComponent> component = GetNetworkComponentById(id);
    // Without a length the end of an unknown record can't be found, so the rest is given up.
    // Records before it stay applied.
    if (!component) {
      return log::Warning("Unkown component id ({}): whole update packet lost! deliveryMethod: {}",
                          id, engine::EnumName(deliveryMethod));
    }
    component->Deserialize(reader, packet.sender);
  }
}

// `Accept` comes first, so ping, frame and latency are taken in even from a packet that is then
// skipped for the hello sequence.
bool NetworkScene::AcceptUnreliable(const SceneUpdatePacket& packet) {
  PlayerNetworkInfo& info = GetPlayerNetworkInfo(packet.sender);
  if (!info.Accept(packet.GetFrame(), packet.GetPing(), Network::Ping())) return false;
  if (Network::IsHelloSequenceCompleted(packet.sender)) return true;
  log::Warning("Player {} hello sequence not yet completed, skipping update packet", packet.sender);
  return false;
}

std::string NetworkScene::DebugNetworkStats() const {
  const auto describe = [&](PlayerId player) -> std::string {
    const auto found = players.find(player);
    if (found == players.end()) return "DISCONNECTED";
    return found->second ? found->second->Name() : "DEAD";
  };
  std::string text;
  for (const auto& [player, info] : playerNetworkInfo) {
    text += fmt::format("{}: {}{}: {}ms\n", player, describe(player),
                        player == *Network::playerId ? " (me)" : "", info.Ping);
  }
  return text;
}

}  // namespace net
