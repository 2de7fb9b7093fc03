#include "tycoon_ui/missions/mission_pointers.h"

#include "engine/content/schema.h"

namespace game {

void MissionPointers::Describe(Schema<MissionPointers>& schema) {
  schema.Required("pointerContainer", &MissionPointers::pointerContainer);
}

void MissionPointers::OnStart() { pointers = pointerContainer->Children(); }

Ref<SceneObject> MissionPointers::GetPointer(std::string_view id) const {
  // The container is read again for a mission that becomes active before the city starts.
  const std::vector<Ref<SceneObject>>& all =
      pointers.empty() ? pointerContainer->Children() : pointers;
  const auto found = std::ranges::find_if(
      all, [&](const Ref<SceneObject>& pointer) { return pointer->Name() == id; });
  return found == all.end() ? nullptr : *found;
}

}  // namespace game
