#pragma once

#include "framework/engine_names.h"

namespace game {

/// Shows a pointing hand for as long as one particular mission is the active one.
class TutorialPointerUI : public Component {
 public:
  static void Describe(Schema<TutorialPointerUI>& schema);

  void OnStart() override;

  /// An empty id stands for no mission.
  void FollowMission(std::string_view activeMissionId);

 private:
  /// The mission's id.
  std::string missionTrigger;
  Ref<SceneObject> pointer;
};

}  // namespace game
