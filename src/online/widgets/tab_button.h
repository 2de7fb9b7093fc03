#pragma once

#include "engine/animation/tween/handle.h"
#include "framework/engine_names.h"

namespace game {

/// A button of a `TabView`'s bar, with a badge that asks for attention.
class TabButton : public Component {
 public:
  static void Describe(Schema<TabButton>& schema);

  /// Hides the badge, and tells the view.
  void Select();
  /// Shows the badge, which bounces every few seconds until the tab is chosen.
  void ShowNotice();

  Ref<Text> label;
  Ref<Graphic> background;
  Ref<SceneObject> notice;
  Event<> onSelected;

 private:
  Tween noticeAnimation;
};

}  // namespace game
