#pragma once

#include "framework/engine_names.h"

namespace game {

class MenuManager;

/// An unseen button that, tapped ten times, switches the network statistics of matches on or off.
class HiddenDebugButton : public Component {
 public:
  static constexpr int kClicksToToggle = 10;

  static void Describe(Schema<HiddenDebugButton>& schema);

  void OnStart() override;
  void OnClick();

 private:
  Ref<MenuManager> menuManager;
  int clickCount = 0;
};

/// Shows how long double battle-pass experience lasts, or that it is not on.
class DoubleXpIndicator : public Component {
 public:
  static void Describe(Schema<DoubleXpIndicator>& schema);

  void OnUpdate() override;

 private:
  Ref<SceneObject> activeRoot;
  Ref<Text> timer;
  Ref<SceneObject> inactiveRoot;
};

}  // namespace game
