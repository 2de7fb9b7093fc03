/*
 * On creation, copies its three sound references to a collectible under the same parent, and does
 * nothing if there is no parent or no collectible.
 */
#include "services/audio/collectible_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "modes/pickups/collectible.h"

namespace game {

void CollectibleSfx::Describe(Schema<CollectibleSfx>& schema) {
  schema.Field("activeSfx", &CollectibleSfx::activeSfx);
  schema.Field("collectSfx", &CollectibleSfx::collectSfx);
  schema.Field("spawnSfx", &CollectibleSfx::spawnSfx);
}

void CollectibleSfx::OnCreate() {
  const Ref<SceneObject> parent = Object().Parent();
  if (!parent) return;
  for (const Ref<SceneObject>& sibling : parent->Children()) {
    const Ref<Collectible> box = sibling->GetComponent<Collectible>();
    if (!box) continue;
    box->activeSfx = activeSfx;
    box->collectSfx = collectSfx;
    box->spawnSfx = spawnSfx;
    // Only the first collectible among the children receives the sounds; any later one keeps its
    // own.
    return;
  }
}

}  // namespace game
