/*
 * Creates and destroys replicated objects on both ends of the link, and keeps the create packets
 * that bring a newcomer up to date. The creating side instantiates a prefab, numbers its
 * components, writes their state and sends one packet; the receiving side rebuilds the prefab and
 * reads the state back in the same component order. `createdObjects` holds the packets this side
 * replays, `transferrableObjects` those of other players' objects that could be taken over.
 */
#include "engine/core/log.h"
#include "net/scene/network_scene.h"
#include "net/scene/received_values.h"
#include "net/session/network.h"

namespace net {
namespace {

using engine::Ref;
using engine::SceneObject;
namespace log = engine::log;

Ref<SceneObject> ObjectOf(const Ref<NetworkComponent>& component) {
  return component ? &component->Object() : nullptr;
}

/// The parameters are read back from their bytes, so the creator builds just what its peers will.
Ref<SceneObject> InstantiateLocal(CreateObjectPacket& packet, const Creation& creation,
                                  NetworkWriter& writer) {
  const NetworkPrefabs& prefabs = Network::Prefabs();
  const Ref<SceneObject> parent = ObjectOf(creation.parent);
  if (!creation.serializeParameters) {
    return prefabs.InstantiatePrefab(packet.prefab, packet.position, packet.rotation, parent);
  }
  // `Instantiate` resets this same writer for the component state, so the parameters have to reach
  // the packet before this returns.
  writer.Reset();
  creation.serializeParameters(writer);
  packet.parameters = writer.Data();
  NetworkReader reader(packet.parameters);
  return prefabs.InstantiatePrefab(packet.prefab, packet.position, packet.rotation, reader, parent);
}

}  // namespace

Ref<SceneObject> NetworkScene::Instantiate(PlayerId owner, engine::Template<> prefab,
                                           const Creation& creation) {
  return Instantiate(owner, Network::Prefabs().GetPrefabId(prefab), creation);
}

Ref<SceneObject> NetworkScene::Instantiate(PlayerId owner, PrefabId prefabId,
                                           const Creation& creation) {
  CreateObjectPacket packet{.owner = owner,
                            .parentId = creation.parent ? creation.parent->id : kNoComponent,
                            .prefab = prefabId,
                            .position = creation.position,
                            .rotation = creation.rotation,
                            .flags = creation.flags};
  const Ref<SceneObject> object = InstantiateLocal(packet, creation, componentDataWriter);
  if (!object) {
    log::Error("Failed to instantiate prefab: {}", prefabId);
    return {};
  }
  // Runs before any state is written, so what the hook changes in the components can still travel
  // in `packet.data`.
  if (creation.onBeforeSerialize) creation.onBeforeSerialize(*object);

  componentDataWriter.Reset();
  for (const Ref<NetworkComponent>& component :
       object->GetComponentsInChildren<NetworkComponent>()) {
    // Owner and id are set before `SerializeCreate`, which may use them. The ids enter the packet
    // in traversal order, and the receiver pairs them with its own components by position. They
    // are drawn with the local player's id whoever the owner is, while `packet.id` is drawn with
    // `owner`.
    component->owner = owner;
    component->id = packet.componentIds.emplace_back(TakeId(*Network::playerId));
    component->SerializeCreate(componentDataWriter);
    List(*component);
  }
  packet.id = TakeId(owner);
  packet.data = componentDataWriter.Data();

  const bool isOurs = owner == 0 || Network::IsLocalPlayer(owner);
  if (isOurs && !packet.HasFlag(GameObjectFlag::CreateAndForget)) createdObjects.push_back(packet);
  Network::Send(packet);
  // Comes after the send, since it may raise `playerJoined` at once, and what a subscriber sends
  // in answer then follows the creation.
  NotePlayerObject(packet, object);
  return object;
}

void NetworkScene::NotePlayerObject(const CreateObjectPacket& packet, Ref<SceneObject> object) {
  if (packet.owner != 0 && packet.prefab == Network::PlayerPrefabId()) {
    SetPlayerObject(packet.owner, object);
  }
}

void NetworkScene::OnReceiveCreateObject(const CreateObjectPacket& packet) {
  if (!Network::Prefabs().IsValid(packet.prefab)) return;
  // The relay gives a replay for one newcomer to every member.
  const auto isKnown = [&](ComponentId id) { return componentsById.contains(id); };
  // One known id is enough to drop the packet: this client already has the object, and a second
  // copy would claim the same ids.
  if (Network::Mode() == NetworkMode::Client && std::ranges::any_of(packet.componentIds, isKnown)) {
    return;
  }

  const Ref<SceneObject> object = InstantiateReceived(packet);
  if (!object) return log::Error("Error creating network object with prefab: {}", packet.prefab);
  const Components components = object->GetComponentsInChildren<NetworkComponent>();
  if (components.size() != packet.componentIds.size()) {
    log::Error("Prefab components don't match");
    return object->DestroyNow();
  }
  try {
    ApplyCreateData(packet, components);
  } catch (...) {
    // The throw may come at any component, so the loop also covers those not yet listed. The
    // packet has not entered a replay list at this point.
    for (const Ref<NetworkComponent>& component : components) {
      if (component) Unlist(*component);
    }
    if (object) object->DestroyNow();
    throw;
  }

  // An object that arrives with a local owner is replayed by this side from now on. One of another
  // owner is kept just for `AdoptObjectsOf`, if it may change hands.
  if (Network::IsLocalPlayer(packet.owner)) {
    createdObjects.push_back(packet);
  } else if (packet.HasFlag(GameObjectFlag::Transferrable)) {
    transferrableObjects.push_back(packet);
  }
  NotePlayerObject(packet, object);
}

// An unknown parent is logged and the object is made without one. `Usable` throws before the
// prefab is instantiated, so a bad position leaves nothing to undo.
Ref<SceneObject> NetworkScene::InstantiateReceived(const CreateObjectPacket& packet) const {
  const NetworkPrefabs& prefabs = Network::Prefabs();
  Ref<SceneObject> parent;
  if (packet.parentId >= 0) {
    parent = ObjectOf(GetNetworkComponentById(packet.parentId));
    if (!parent) {
      log::Error("Invalid parent id: {}, prefab: {} ({})", packet.parentId,
                 prefabs.GetName(packet.prefab), packet.prefab);
    }
  }
  NetworkReader parameters(packet.parameters);
  return prefabs.InstantiatePrefab(packet.prefab, Usable(packet.position), Usable(packet.rotation),
                                   parameters, parent);
}

// Needs as many ids as components, which the caller has checked. The second pass starts once all
// components are listed, and reads what `DeserializeCreate` left over. Packets from `Instantiate`
// hold just `SerializeCreate` output, so it has work only if some of that was not consumed.
void NetworkScene::ApplyCreateData(const CreateObjectPacket& packet, const Components& components) {
  NetworkReader reader(packet.data);
  for (size_t i = 0; i < components.size(); ++i) {
    components[i]->id = packet.componentIds[i];
    components[i]->owner = packet.owner;
    components[i]->DeserializeCreate(reader);
    List(*components[i]);
  }
  for (const Ref<NetworkComponent>& component : components) {
    if (!reader.IsAtEnd()) component->Deserialize(reader, packet.owner);
  }
}

void NetworkScene::DestroyNetworkObject(Ref<SceneObject> object) {
  const Components components = object->GetComponentsInChildren<NetworkComponent>();
  if (components.empty()) return log::Warning("Unable to destroy object with no components");

  DestroyObjectPacket packet;
  for (const Ref<NetworkComponent>& component : components) {
    Unlist(*component);
    packet.componentIds.push_back(component->id);
  }
  object->Destroy();
  // Gives 0 if `createdObjects` has no entry for the object. The receiver looks for this id in
  // `transferrableObjects`.
  packet.id = DropReplayEntries(packet.componentIds);
  Network::Send(packet);
}

// Sends no packet, so peers keep their copies, and drops the player entry without raising
// `playerLeft`.
void NetworkScene::ForgetLocalObject(ObjectRef object) {
  std::vector<ComponentId> componentIds;
  for (const Ref<NetworkComponent>& component :
       object->GetComponentsInChildren<NetworkComponent>()) {
    Unlist(*component);
    componentIds.push_back(component->id);
  }
  DropReplayEntries(componentIds);
  std::erase_if(players, [&](const auto& entry) { return entry.second == object; });
  object->DestroyNow();
}

void NetworkScene::OnReceiveDestroyObject(const DestroyObjectPacket& packet) {
  std::erase_if(transferrableObjects, [&](const auto& entry) { return entry.id == packet.id; });
  DropReplayEntries(packet.componentIds);
  for (const ComponentId id : packet.componentIds) {
    if (const Ref<SceneObject> object = ObjectOf(GetNetworkComponentById(id))) object->Destroy();
    componentsById.erase(id);
  }
}

// One shared component id makes an entry a hit. With entry 7 holding ids 10 and 11 and entry 8
// holding 12, a call with 11 drops entry 7 and returns 7. The id is read before the erase, which
// invalidates `first`.
std::int32_t NetworkScene::DropReplayEntries(const std::vector<ComponentId>& componentIds) {
  const auto isHit = [&](const CreateObjectPacket& entry) {
    return std::ranges::find_first_of(entry.componentIds, componentIds) != entry.componentIds.end();
  };
  const auto first = std::ranges::find_if(createdObjects, isHit);
  const std::int32_t creationId = first == createdObjects.end() ? 0 : first->id;
  std::erase_if(createdObjects, isHit);
  return creationId;
}

void NetworkScene::SendOwnedToPeer(PeerId peer) {
  for (auto entry = createdObjects.begin(); entry != createdObjects.end();) {
    if (RefreshCreateData(*entry)) {
      Network::SendToPeer(peer, *entry++, DeliveryMethod::ReliableOrdered);
    } else {
      entry = createdObjects.erase(entry);
    }
  }
  // Follows the creations on the same ordered channel, so a component exists before its state
  // arrives. It goes out through `Network::Send`, not to the one peer.
  SendUpdateForChannel(DeliveryMethod::ReliableOrdered, true);
}

// Rewrites the state in the order of `componentIds`, as the receiver expects; position, rotation
// and parameters stay as they were at creation. If one component is gone the result is false, and
// the caller drops the whole entry.
bool NetworkScene::RefreshCreateData(CreateObjectPacket& entry) {
  netDataWriter.Reset();
  for (const ComponentId id : entry.componentIds) {
    const Ref<NetworkComponent> component = GetNetworkComponentById(id);
    if (!component) {
      log::Error("Owned network component {} not found", id);
      return false;
    }
    component->SerializeCreate(netDataWriter);
  }
  entry.data = netDataWriter.Data();
  return true;
}

}  // namespace net
