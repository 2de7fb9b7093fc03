#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace game {

/// Scrolls a list just far enough to show `child` with `padding` above and below it.
inline void EnsureVisibility(engine::ScrollView& list, engine::UiRect& child, float padding) {
  list.Reveal(child, padding);
}

}  // namespace game
