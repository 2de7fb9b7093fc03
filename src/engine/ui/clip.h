#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace engine {

/// Hides whatever of its children lies outside its rectangle, from the eye and from touches.
class Clip : public Widget {
 public:
  void AdjustChildrenLook(Look& look) const override {
    look.clip = look.clip.Intersection(look.transform.Apply(Frame().SettledRect()));
  }
};

}  // namespace engine
