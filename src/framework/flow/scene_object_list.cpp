/*
 * Switches a list of scene objects on or off through an action that the schema exposes by name.
 */
#include "framework/flow/scene_object_list.h"

#include "engine/content/schema.h"

namespace game {

void SceneObjectList::Describe(Schema<SceneObjectList>& schema) {
  schema.Required("objects", &SceneObjectList::objects);
  schema.Action("SetObjectsActive", &SceneObjectList::SetObjectsActive);
}

void SceneObjectList::SetObjectsActive(bool active) {
  log::Info("SetObjectsActive: {}", ToText(active));
  for (const Ref<SceneObject>& object : objects) {
    // Empty references are skipped, so the rest still switch.
    if (object) object->SetActive(active);
  }
}

}  // namespace game
