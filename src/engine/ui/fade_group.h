#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades, locks or makes untouchable an object and all below it.
class FadeGroup : public Widget {
 public:
  static void Describe(Schema<FadeGroup>& schema);

  void AdjustLook(Look& look) const override;

  float alpha = 1;
  /// Off, its controls still stop touches but do not answer them.
  bool interactable = true;
  /// Off, touches go through to what lies behind.
  bool catchesPointer = true;
};

}  // namespace engine
