#pragma once

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"

namespace game {

/// A page of a `TabView` that wants to know when it is turned to, or away from. Content can
/// bind to both, for a screen that draws itself afresh whenever it comes in.
class TabPage : public Component {
 public:
  static void Describe(Schema<TabPage>& schema);

  virtual void OnTabPageEnter() { onEnter.Raise(); }
  virtual void OnTabPageLeave() { onLeave.Raise(); }

 private:
  BindableEvent<> onEnter;
  BindableEvent<> onLeave;
};

}  // namespace game
