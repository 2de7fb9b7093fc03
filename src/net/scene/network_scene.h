#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "net/scene/network_component.h"
#include "net/scene/network_prefabs.h"
#include "net/wire/transport.h"

namespace net {

/// How `NetworkScene::Instantiate` is to make an object.
struct Creation {
  using OnBeforeSerializeDelegate = std::function<void(engine::SceneObject& object)>;

  /// Both are local to the parent when there is one.
  engine::Vec3 position;
  engine::Quat rotation;
  engine::Ref<NetworkComponent> parent;
  GameObjectFlag flags = GameObjectFlag::None;
  /// Sets the new object up before its create data is written.
  OnBeforeSerializeDelegate onBeforeSerialize;
  /// Needed for a generated template, even if it writes nothing.
  NetworkPrefabs::SerializeGenerated serializeParameters;
};

/// The replicated components of one level, and its roster. It creates and destroys objects on every
/// peer, streams their state, and replays them to those who join late.
class NetworkScene : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  /// Those given, or else the objects tagged "Respawn".
  using SpawnPoints = std::optional<std::vector<ObjectRef>>;

  /// The components placed in the scene have their ids before any hook of theirs runs.
  static constexpr int kOrder = -10'000;

  static void Describe(engine::Schema<NetworkScene>& schema);

  void OnCreate() override;

  // Objects

  /// Creates the object here and on every peer. Null, with a line in the log, on failure.
  ObjectRef Instantiate(PlayerId owner, engine::Template<> prefab, const Creation& creation = {});
  ObjectRef Instantiate(PlayerId owner, PrefabId prefabId, const Creation& creation = {});
  void DestroyNetworkObject(ObjectRef object);
  /// Destroys one of this peer's objects here only, as if it had never been made: for what was made
  /// before a session that it cannot belong to.
  void ForgetLocalObject(ObjectRef object);
  /// Lists a component that every peer creates for itself, and in the same order.
  void RegisterComponent(NetworkComponent& component);
  engine::Ref<NetworkComponent> GetNetworkComponentById(ComponentId id) const;

  // Roster

  /// Every player known, with its object or, while it has none, null.
  const std::map<PlayerId, ObjectRef>& Players() const { return players; }
  ObjectRef LocalPlayer() const;
  int LocalPlayerCount() const;
  int RemotePlayerCount() const { return static_cast<int>(players.size()) - LocalPlayerCount(); }
  void SetPlayerObject(PlayerId playerId, ObjectRef object);

  // Spawn points. With none, each logs an error and gives null or zero.

  ObjectRef GetRandomSpawnPoint() const { return GetRandomSpawnTransform({}); }
  ObjectRef GetRandomSpawnTransform(const SpawnPoints& spawnPoints) const;
  engine::Vec3 GetRandomSpawnPosition(const SpawnPoints& spawnPoints = {}) const;
  ObjectRef GetPlayerSpawnPoint(PlayerId playerId) const {
    return GetPlayerSpawnTransform(playerId);
  }
  /// The point that matches the player's rank by id among `playerIdList`, or else the roster.
  ObjectRef GetPlayerSpawnTransform(PlayerId playerId,
                                    std::optional<std::vector<PlayerId>> playerIdList = {},
                                    const SpawnPoints& spawnPoints = {}) const;
  engine::Vec3 GetPlayerSpawnPosition(PlayerId playerId, const SpawnPoints& spawnPoints = {}) const;
  void ResetPlayerToFreeSpawnPoint();

  // Links

  /// The local frame number, which counts physics steps of real time.
  std::uint32_t Frame();
  PlayerNetworkInfo& GetPlayerNetworkInfo(PlayerId player) { return playerNetworkInfo[player]; }
  std::string DebugNetworkStats() const;
  std::string DebugText() const;

  // For `Network`

  /// Takes up the scene packets, and deactivates the listed objects until `Activate`.
  void RegisterNetwork();
  void UnregisterNetwork();
  void Activate();
  /// Gives it every component that allows a transfer.
  void SetOwner(PlayerId owner);
  void PlayerDisconnected(PlayerId playerId);
  void SessionReady(std::int64_t timestamp) { sessionReady.Raise(timestamp); }
  void SessionUpdated(const std::vector<std::string>& ids) { sessionUpdated.Raise(ids); }
  void SendOwnedToPeer(PeerId peer);
  void SendUpdate();

  /// A player is new when the roster did not know it before its object came.
  engine::Event<PlayerId, ObjectRef /*player*/, bool /*isNewPlayer*/> playerJoined;
  /// The object, if there is one, is destroyed afterwards.
  engine::Event<PlayerId, ObjectRef /*player*/> playerLeft;
  engine::Event<std::int64_t /*timestamp*/> sessionReady;
  engine::Event<const std::vector<std::string>& /*ids*/> sessionUpdated;

 private:
  using Components = std::vector<engine::Ref<NetworkComponent>>;

  static constexpr size_t kWriterCapacity = 1400;

  std::int32_t TakeId(PlayerId player);
  void List(NetworkComponent& component);
  void Unlist(const NetworkComponent& component);
  void SetListedActive(bool active);

  void OnReceiveCreateObject(const CreateObjectPacket& packet);
  ObjectRef InstantiateReceived(const CreateObjectPacket& packet) const;
  void ApplyCreateData(const CreateObjectPacket& packet, const Components& components);
  void NotePlayerObject(const CreateObjectPacket& packet, ObjectRef object);
  void OnReceiveDestroyObject(const DestroyObjectPacket& packet);
  /// Returns the creation id of the first entry dropped, or 0.
  std::int32_t DropReplayEntries(const std::vector<ComponentId>& componentIds);
  /// False when one of its components is gone.
  bool RefreshCreateData(CreateObjectPacket& entry);
  void AdoptObjectsOf(PlayerId leaver);

  void SendUpdateForChannel(DeliveryMethod channel, bool sendAll);
  /// False when the component had nothing to say.
  bool WriteRecord(NetworkComponent& component);
  void OnReceiveSceneUpdate(const SceneUpdatePacket& packet, DeliveryMethod deliveryMethod);
  bool AcceptUnreliable(const SceneUpdatePacket& packet);

  Components networkComponents;
  std::unordered_map<ComponentId, engine::Ref<NetworkComponent>> componentsById;
  std::int32_t nextFreeId = 1;
  /// The objects that this client replays to a late joiner.
  std::vector<CreateObjectPacket> createdObjects;
  /// The objects of others that this client may come to adopt.
  std::vector<CreateObjectPacket> transferrableObjects;
  std::map<PlayerId, ObjectRef> players;
  std::map<PlayerId, PlayerNetworkInfo> playerNetworkInfo;

  SceneUpdatePacket updatePacket;
  NetworkWriter componentDataWriter{kWriterCapacity};
  NetworkWriter netDataWriter{kWriterCapacity};
};

}  // namespace net
