/*
 * Instantiates the managed objects once, tags them and makes them persistent, then raises the flag
 * that IsInitialized reads.
 */
#include "framework/flow/initializer.h"

#include "engine/content/schema.h"

namespace game {
namespace {

constexpr const char* kManagedTag = "ManagedObject";

}  // namespace

void Initializer::Describe(Schema<Initializer>& schema) {
  schema.Required("managedObjects", &Initializer::managedObjects);
}

void Initializer::OnCreate() {
  // The tag reveals objects made earlier. If their number differs from the list, that is logged
  // and nothing is created or removed.
  const size_t existing = FindObjectsWithTag(kManagedTag).size();
  if (existing == 0) {
    for (const Template<>& original : managedObjects) {
      const Ref<SceneObject> managed = Instantiate(original);
      managed->SetTag(kManagedTag);
      managed->MakePersistent();
    }
  } else if (existing != managedObjects.size()) {
    log::Error("Unexpected amount of manged objects!");
  }
  *initialized = true;
}

}  // namespace game
