#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "net/wire/network_reader.h"
#include "net/wire/network_writer.h"

namespace net {

/// A listed template's place in the list, or the hash of a generated template's name.
using PrefabId = std::int32_t;
inline constexpr PrefabId kNoPrefab = -1;

/// The templates from which objects may be created on every peer, under ids that all agree on.
class NetworkPrefabs {
 public:
  /// Writes the parameters of a generated object.
  using SerializeGenerated = std::function<void(NetworkWriter& writer)>;
  /// Builds the object from them, on the creator and on every other peer alike.
  using DeserializeGenerated = std::function<engine::Ref<engine::SceneObject>(
      engine::Vec3 position, engine::Quat rotation, NetworkReader& reader)>;

  /// Every peer must list the same templates in the same order. Throws for one listed already.
  PrefabId RegisterPrefab(engine::Template<> prefab);
  /// A generated template, which replaces an earlier one of that name.
  PrefabId RegisterPrefab(std::string_view name, DeserializeGenerated deserialize);

  /// Throws for a template that is not listed.
  PrefabId GetPrefabId(engine::Template<> prefab) const;
  /// Any negative id passes, as it may be that of a generated template.
  bool IsValid(PrefabId id) const { return id < std::ssize(prefabs); }
  /// Empty for an id outside the list.
  std::string GetName(PrefabId id) const;

  /// From the list. The pose is local to the parent. Null, with a line in the log, on failure.
  engine::Ref<engine::SceneObject> InstantiatePrefab(PrefabId id, engine::Vec3 position,
                                                     engine::Quat rotation,
                                                     engine::Ref<engine::SceneObject> parent) const;
  /// The same, or from a generated template, which takes the reader and not the parent.
  engine::Ref<engine::SceneObject> InstantiatePrefab(PrefabId id, engine::Vec3 position,
                                                     engine::Quat rotation, NetworkReader& reader,
                                                     engine::Ref<engine::SceneObject> parent) const;

 private:
  bool IsListed(PrefabId id) const { return id >= 0 && IsValid(id); }

  std::vector<engine::Template<>> prefabs;
  std::map<engine::EntityId, PrefabId> indexForPrefab;
  std::map<PrefabId, DeserializeGenerated> generators;
};

}  // namespace net
