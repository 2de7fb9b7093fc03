#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// An invisible rectangle that catches touches: for a handler with nothing to show, or to make a
/// small control easier to hit.
class HitArea : public Widget {
 public:
  bool CatchesPointer() const override { return true; }
};

}  // namespace engine
