#pragma once

#include "framework/engine_names.h"

namespace game {

/// The HUD's countdown to the end of a seasonal event. A tap opens the world map.
class EventIconUI : public Component {
 public:
  static void Describe(Schema<EventIconUI>& schema);

  void OnEnable() override;
  void OnUpdate() override;

  /// Whether the event is open is decided once per level load.
  void Initialize();
  void UpdateUI();
  void ShowInfo();

 private:
  Ref<Text> countdown;
  /// Shown only while the event is open.
  Ref<SceneObject> view;
  float checkInterval = 1;
  float timer = 0;
  std::string eventId;
  bool initialized = false;
  bool active = false;
};

}  // namespace game
