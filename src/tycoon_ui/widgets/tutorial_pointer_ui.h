#pragma once

#include "framework/engine_names.h"

namespace game {

class MissionData;

/// Shows a pointing hand for as long as one particular mission is the active one.
class TutorialPointerUI : public Component {
 public:
  static void Describe(Schema<TutorialPointerUI>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdatePointer();

 private:
  Ref<MissionData> missionTrigger;
  Ref<SceneObject> pointer;
};

}  // namespace game
