/*
 * Keeps the table of players and their objects, announces joins and leaves, and picks places to
 * spawn. `SetPlayerObject` and `PlayerDisconnected` change the table and raise the events; when a
 * player leaves, the first one left in the table takes over the objects that may change hands. The
 * spawn functions share one way of finding points, and players are spread over them by the rank of
 * their ids.
 */
#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "net/scene/call_when_active.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"

namespace net {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

// A list that was given but is empty is not replaced by the tagged objects; it is logged and
// returned as it is.
std::vector<Ref<SceneObject>> Resolve(const NetworkScene::SpawnPoints& given) {
  std::vector<Ref<SceneObject>> points = given ? *given : engine::FindObjectsWithTag("Respawn");
  if (points.empty()) engine::log::Error("No spawn points found");
  return points;
}

Vec3 PositionOf(const Ref<SceneObject>& point) { return point ? point->Position() : Vec3(0); }

}  // namespace

Ref<SceneObject> NetworkScene::LocalPlayer() const {
  const auto found = players.find(*Network::playerId);
  return found == players.end() ? nullptr : found->second;
}

int NetworkScene::LocalPlayerCount() const {
  return static_cast<int>(std::ranges::count_if(
      players, [](const auto& entry) { return Network::IsLocalPlayer(entry.first); }));
}

void NetworkScene::SetPlayerObject(PlayerId playerId, Ref<SceneObject> object) {
  // True for a first entry, false when a respawn replaces the object. The lambda below captures it
  // by value, so a delayed announcement still tells what held here.
  const bool isNewPlayer = players.insert_or_assign(playerId, object).second;
  if (!object || !playerJoined.HasSubscribers()) return;

  const auto announce =
      WhileAlive([=, this] { playerJoined.Raise(playerId, object, isNewPlayer); });
  if (object->IsActiveInHierarchy()) {
    announce();
  } else {
    object->AddComponent<CallWhenActive>()->callback = announce;
  }
}

void NetworkScene::PlayerDisconnected(PlayerId playerId) {
  // Taken out first, so that `playerLeft` subscribers and `IsFirstPlayer` below see the table
  // without the leaver. The event precedes `Destroy`, so subscribers still get the object.
  const auto entry = players.extract(playerId);
  const Ref<SceneObject> object = entry ? entry.mapped() : nullptr;
  playerLeft.Raise(playerId, object);
  if (object) object->Destroy();
  if (Network::IsFirstPlayer(*Network::playerId)) AdoptObjectsOf(playerId);
}

// The heir moves the leaver's packets to its own replay list under its own id, then erases the
// moved ones by that id. Live components are handled apart, by their own `allowOwnershipTransfer`.
void NetworkScene::AdoptObjectsOf(PlayerId leaver) {
  const PlayerId heir = *Network::playerId;
  for (CreateObjectPacket& entry : transferrableObjects) {
    if (entry.owner != leaver) continue;
    entry.owner = heir;
    createdObjects.push_back(entry);
  }
  std::erase_if(transferrableObjects, [&](const auto& entry) { return entry.owner == heir; });

  for (const Ref<NetworkComponent>& component : networkComponents) {
    if (component && component->allowOwnershipTransfer && component->owner == leaver) {
      component->owner = heir;
    }
  }
}

Ref<SceneObject> NetworkScene::GetRandomSpawnTransform(const SpawnPoints& spawnPoints) const {
  const std::vector<Ref<SceneObject>> points = Resolve(spawnPoints);
  return points.empty() ? nullptr : engine::Random::Shared().Pick(points);
}

Vec3 NetworkScene::GetRandomSpawnPosition(const SpawnPoints& spawnPoints) const {
  return PositionOf(GetRandomSpawnTransform(spawnPoints));
}

Ref<SceneObject> NetworkScene::GetPlayerSpawnTransform(
    PlayerId playerId, std::optional<std::vector<PlayerId>> playerIdList,
    const SpawnPoints& spawnPoints) const {
  const std::vector<Ref<SceneObject>> points = Resolve(spawnPoints);
  if (points.empty()) return {};
  if (!playerIdList) {
    playerIdList.emplace();
    for (const auto& [id, object] : players) playerIdList->push_back(id);
  }
  // The slot is the number of lower ids, so peers with the same list and points agree without a
  // message. Among ids 2, 5 and 9, player 9 has slot 2, and with two points gets point 0.
  const size_t slot =
      std::ranges::count_if(*playerIdList, [&](PlayerId id) { return id < playerId; });
  return points[slot % points.size()];
}

Vec3 NetworkScene::GetPlayerSpawnPosition(PlayerId playerId, const SpawnPoints& spawnPoints) const {
  return PositionOf(GetPlayerSpawnTransform(playerId, {}, spawnPoints));
}

void NetworkScene::ResetPlayerToFreeSpawnPoint() {
  if (LocalPlayer()) LocalPlayer()->SetPosition(GetPlayerSpawnPosition(*Network::playerId));
}

}  // namespace net
