#pragma once

#include "framework/engine_names.h"

namespace game {

/// A page of a `TabView` that wants to know when it is turned to, or away from.
class TabPage : public Component {
 public:
  virtual void OnTabPageEnter() {}
  virtual void OnTabPageLeave() {}
};

}  // namespace game
