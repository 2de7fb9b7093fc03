#pragma once

#include "framework/engine_names.h"

namespace game {

/// The places in a city that its missions point at: one child of the container per mission, named
/// by the mission's id.
class MissionPointers : public Component {
 public:
  static void Describe(Schema<MissionPointers>& schema);

  void OnStart() override;

  /// Null for a mission that points at nothing.
  Ref<SceneObject> GetPointer(std::string_view id) const;

  Ref<SceneObject> pointerContainer;
  std::vector<Ref<SceneObject>> pointers;
};

}  // namespace game
