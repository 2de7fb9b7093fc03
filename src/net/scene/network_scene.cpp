/*
 * Keeps the level's replicated components in a list, for walking in order, and in a map, for
 * finding one by id; `List` and `Unlist` change both together. `OnCreate` numbers what the level
 * was loaded with. For a session, `RegisterNetwork` deactivates the listed objects and subscribes
 * to the scene packets, and `Activate` later turns the objects on again.
 */
#include "net/scene/network_scene.h"

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "net/session/network.h"

namespace net {

using engine::Ref;

void NetworkScene::Describe(engine::Schema<NetworkScene>& schema) {
  schema.Readout("objects", &NetworkScene::DebugText);
  schema.Readout("links", &NetworkScene::DebugNetworkStats);
}

// Every peer loads the same tree, so numbering its components in order gives all the same ids.
void NetworkScene::OnCreate() {
  Components placed;
  // Inactive objects are included, so that the numbering does not depend on what happens to be
  // switched on.
  Object().GetScene().VisitUntil(engine::Inactive::Include, [&](engine::SceneObject& object) {
    object.AppendComponents(placed);
    return false;
  });
  for (const Ref<NetworkComponent>& component : placed) RegisterComponent(*component);
}

void NetworkScene::RegisterComponent(NetworkComponent& component) {
  // A component that is listed already keeps its id, and no number is used up.
  if (std::ranges::count(networkComponents, &component, &Ref<NetworkComponent>::Get) > 0) return;
  component.id = TakeId(component.owner);
  List(component);
}

// The owner goes in the top byte and a counter shared by all owners in the low 24 bits: player 2
// with the counter at 5 gives 33554437. The mask keeps a large counter out of the player's byte.
std::int32_t NetworkScene::TakeId(PlayerId player) {
  return player << 24 | (nextFreeId++ & 0xFFFFFF);
}

void NetworkScene::List(NetworkComponent& component) {
  networkComponents.emplace_back(component);
  componentsById[component.id] = component;
}

void NetworkScene::Unlist(const NetworkComponent& component) {
  std::erase(networkComponents, &component);
  // The map entry goes only if it still points to this component, as a later one listed under the
  // same id replaces it.
  if (GetNetworkComponentById(component.id) == &component) componentsById.erase(component.id);
}

Ref<NetworkComponent> NetworkScene::GetNetworkComponentById(ComponentId id) const {
  const auto found = componentsById.find(id);
  return found == componentsById.end() ? nullptr : found->second;
}

void NetworkScene::RegisterNetwork() {
  // Dropping earlier subscriptions first keeps a repeated call from having each packet handled
  // twice.
  UnregisterNetwork();
  SetListedActive(false);
  Network::SubscribePacket<CreateObjectPacket>(*this, &NetworkScene::OnReceiveCreateObject);
  Network::SubscribePacket<DestroyObjectPacket>(*this, &NetworkScene::OnReceiveDestroyObject);
  Network::SubscribePacket<SceneUpdatePacket>(*this, &NetworkScene::OnReceiveSceneUpdate);
}

void NetworkScene::UnregisterNetwork() {
  Network::UnsubscribePacket<CreateObjectPacket>(*this, &NetworkScene::OnReceiveCreateObject);
  Network::UnsubscribePacket<DestroyObjectPacket>(*this, &NetworkScene::OnReceiveDestroyObject);
  Network::UnsubscribePacket<SceneUpdatePacket>(*this, &NetworkScene::OnReceiveSceneUpdate);
}

void NetworkScene::Activate() {
  engine::log::Info("Activate");
  SetListedActive(true);
}

void NetworkScene::SetListedActive(bool active) {
  // Walks a copy, because switching an object on or off can run hooks that list or unlist
  // components, which would invalidate the iteration.
  for (const Ref<NetworkComponent>& component : Components(networkComponents)) {
    if (component) component->Object().SetActive(active);
  }
}

// Only `owner` changes. The id stays as it was, so its top byte may name an earlier owner.
void NetworkScene::SetOwner(PlayerId owner) {
  for (const Ref<NetworkComponent>& component : networkComponents) {
    if (component && component->allowOwnershipTransfer) component->owner = owner;
  }
}

std::string NetworkScene::DebugText() const {
  std::string text =
      fmt::format("Player = {}\nNext Free Id = {}\n", *Network::playerId, nextFreeId);
  for (const Ref<NetworkComponent>& component : networkComponents) {
    if (!component) continue;
    text += fmt::format("{} {} ({})    {}\n", component->GetTypeInfo().name, component->id,
                        component->owner, component->Object().Name());
  }
  return text;
}

}  // namespace net
