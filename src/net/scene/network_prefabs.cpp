/*
 * Turns ids that all peers share into objects. A listed template's id is its index, so it depends
 * on the order of registration; a generated template's id comes from its name, so it does not.
 * `InstantiatePrefab` with a reader chooses between the two by the id's top byte, and builds a
 * generated object by handing the reader to its registered factory.
 */
#include "net/scene/network_prefabs.h"

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "platform/codec/encoding.h"

namespace net {
namespace {

using engine::Quat;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

// Setting the top byte makes a generated id negative as a `PrefabId`, so it can never equal an
// index in the list. A hash of 0x12345678 becomes 0xFF345678, which keeps 24 bits of the hash.
constexpr std::uint32_t kGeneratedMark = 0xFF000000;

/// 32-bit FNV-1a over the name's UTF-16 code units.
PrefabId GeneratedId(std::string_view name) {
  const engine::Bytes units = platform::ToUtf16(name);
  std::uint32_t hash = 0x811C9DC5;
  for (NetworkReader reader(units); !reader.IsAtEnd();) {
    hash = (hash ^ reader.Get<std::uint16_t>()) * 16777619;
  }
  return static_cast<PrefabId>(hash | kGeneratedMark);
}

// `kNoPrefab` passes as well, since -1 has every bit set.
bool IsGenerated(PrefabId id) { return (id & kGeneratedMark) == kGeneratedMark; }

/// Leaves nothing half built behind when the parameters turn out to be malformed.
Ref<SceneObject> Generate(const NetworkPrefabs::DeserializeGenerated& factory, Vec3 position,
                          Quat rotation, NetworkReader& reader) {
  const engine::Scene& scene = engine::Scenes::ForNewObjects();
  // Taken before the factory runs, so that after a throw the new roots can be told from the old.
  // An object that the factory put under an existing root is not found this way.
  const std::vector<Ref<SceneObject>> before = scene.Roots();
  try {
    return factory(position, rotation, reader);
  } catch (...) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
      if (root && std::ranges::count(before, root) == 0) root->DestroyNow();
    }
    throw;
  }
}

}  // namespace

PrefabId NetworkPrefabs::RegisterPrefab(engine::Template<> prefab) {
  const auto id = static_cast<PrefabId>(prefabs.size());
  // `emplace` inserts nothing for a known template, so the throw comes before `prefabs` grows and
  // the list and the index stay in step.
  if (!indexForPrefab.emplace(prefab->GetEntityId(), id).second) {
    throw std::logic_error(fmt::format("{} is a network template already", prefab->Name()));
  }
  prefabs.push_back(prefab);
  return id;
}

PrefabId NetworkPrefabs::RegisterPrefab(std::string_view name, DeserializeGenerated deserialize) {
  const PrefabId id = GeneratedId(name);
  generators[id] = std::move(deserialize);
  return id;
}

PrefabId NetworkPrefabs::GetPrefabId(engine::Template<> prefab) const {
  const auto found = indexForPrefab.find(prefab.Id());
  if (found != indexForPrefab.end()) return found->second;
  throw std::logic_error(fmt::format("{} is not among the network's gamePrefabs", prefab->Name()));
}

std::string NetworkPrefabs::GetName(PrefabId id) const {
  return IsListed(id) ? prefabs[id]->Name() : "";
}

Ref<SceneObject> NetworkPrefabs::InstantiatePrefab(PrefabId id, Vec3 position, Quat rotation,
                                                   Ref<SceneObject> parent) const {
  if (!IsListed(id)) {
    engine::log::Warning("Prefab not found: {}", id);
    return {};
  }
  if (!parent) return engine::Instantiate(prefabs[id], position, rotation);
  // The pose is turned from local to world before the call: under an unrotated, unscaled parent at
  // (10, 0, 0), position (1, 0, 0) becomes (11, 0, 0).
  return engine::Instantiate(prefabs[id], parent->PointToWorld(position),
                             parent->Rotation() * rotation, parent);
}

Ref<SceneObject> NetworkPrefabs::InstantiatePrefab(PrefabId id, Vec3 position, Quat rotation,
                                                   NetworkReader& reader,
                                                   Ref<SceneObject> parent) const {
  // For a listed template the reader is left untouched.
  if (!IsGenerated(id)) return InstantiatePrefab(id, position, rotation, parent);
  const auto found = generators.find(id);
  if (found != generators.end()) return Generate(found->second, position, rotation, reader);
  engine::log::Info("Not found: {}", id);
  return {};
}

}  // namespace net
