#pragma once

#include "framework/engine_names.h"

namespace game {

/// A strip across the screen, with a mark that shows the steering.
class SteeringStrip : public Component {
 public:
  /// What the strip's touch area writes: -1 at the screen's left edge, 1 at its right.
  static constexpr std::string_view kAxis = "Horizontal";

  static void Describe(Schema<SteeringStrip>& schema);

  /// -1 is the screen's left edge and 1 its right.
  void UpdateIndicatorPosition(float steeringPosition);
  bool IsInside(Vec2 screenPoint) const;

 private:
  Ref<UiRect> parentRect;
  Ref<UiRect> steeringIndicator;
};

}  // namespace game
