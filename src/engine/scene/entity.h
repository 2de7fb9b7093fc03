#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct TypeInfo;

namespace detail {
/// The current generation of every slot. Main thread only, like all that can be referred to.
extern constinit std::uint32_t* slotGenerations;
}  // namespace detail

/// Names one entity for good: a slot is reused, but never with the same generation.
struct EntityId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return detail::slotGenerations[slot] == generation; }
  auto operator<=>(const EntityId&) const = default;
};

/// Whatever a `Ref` can point at: scene objects, components, scenes and assets.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  EntityId GetEntityId() const { return entityId; }

  /// The fields and actions that its type describes.
  const TypeInfo& GetTypeInfo() const;

  /// Says which one this is, for the log.
  virtual std::string DebugName() const;

 protected:
  /// Makes every `Ref` to this read as null, ahead of its deletion.
  void Retire();

 private:
  friend struct TypeInfo;
  friend class SceneObject;
  friend class Scenes;

  EntityId entityId;
  const TypeInfo* typeInfo = nullptr;
};

/// Logs the exception being handled as an engine error of `culprit`, which may be null.
void ReportException(const Entity* culprit, const char* during);

/// Every call from the engine into the game goes through here, so that one faulty component costs
/// a line in the log and not the frame.
template <class Call>
void Guarded(const Entity* culprit, const char* during, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportException(culprit, during);
  }
}

}  // namespace engine
