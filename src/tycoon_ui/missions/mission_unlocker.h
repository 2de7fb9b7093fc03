#pragma once

#include "framework/engine_names.h"

namespace game {

class Mission;
class MissionData;

/// Shows objects of a city once a mission is complete. Those of another city's mission simply show.
class MissionUnlocker : public Component {
 public:
  static void Describe(Schema<MissionUnlocker>& schema);

  void OnCreate() override;
  void OnEnable() override;

  void CheckStatus(Mission& mission);
  void CheckDeferredStatus();
  void Show();
  void Hide();

 private:
  bool IsEventOpen() const;

  Ref<MissionData> missionToComplete;
  std::vector<Ref<SceneObject>> objects;
  bool checkOnCreate = true;
  bool eventRestriction = false;
  std::string eventId;
};

}  // namespace game
