#pragma once

#include "framework/engine_names.h"

namespace game {

/// On the dimming beside a speech bubble: the tap that puts the line away also presses the button
/// under it, so that a player who taps a screen's button while somebody speaks is not ignored.
class TapThrough : public Component {
 public:
  static void Describe(Schema<TapThrough>& schema);

  /// Bound after the popup's `Hide`, which takes the dimming away first.
  void Pass();
};

}  // namespace game
