/*
 * Gives each entity an id made of a slot and a generation, by which a reference can tell whether
 * its target still exists. The constructor takes a free slot or adds one, and `Retire` raises the
 * slot's generation and frees it for reuse. Exceptions caught by `Guarded` are logged here too.
 */
#include "engine/scene/entity.h"

#include <vector>

#include "engine/content/type_info.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// Slot 0 belongs to the null `Ref`, whose generation 0 it never matches.
constinit std::uint32_t nullGeneration = 1;

struct Slots {
  std::vector<std::uint32_t> generations{nullGeneration};
  std::vector<std::uint32_t> unused;
};

/// Never freed: a static `Ref` may be read at any point of the program's exit.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

// Points at a valid slot 0 from the start, so a null id can be tested before any entity exists.
constinit std::uint32_t* detail::slotGenerations = &nullGeneration;

Entity::Entity() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // Growth may move the vector's storage, so the pointer is renewed after it.
    detail::slotGenerations = slots.generations.data();
  }
  entityId = {slots.unused.back(), slots.generations[slots.unused.back()]};
  slots.unused.pop_back();
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  // The destructor calls this again after an early retirement; without the check the slot would be
  // listed as free twice.
  if (!entityId.IsAlive()) return;
  ++detail::slotGenerations[entityId.slot];
  TheSlots().unused.push_back(entityId.slot);
}

const TypeInfo& Entity::GetTypeInfo() const {
  static const TypeInfo kUndescribed;
  return typeInfo ? *typeInfo : kUndescribed;
}

std::string Entity::DebugName() const { return TypeName(typeid(*this)); }

void ReportException(const Entity* culprit, const char* during) {
  const std::string who = culprit ? culprit->DebugName() : "Something";
  try {
    // Rethrows the current exception to learn its type, so this function must be called from
    // within a catch block.
    throw;
  } catch (const std::exception& error) {
    log::EngineError("{} failed in {}: {}", who, during, error.what());
  } catch (...) {
    log::EngineError("{} failed in {}", who, during);
  }
}

}  // namespace engine
