#pragma once

#include "framework/engine_names.h"

namespace game {

/// Gives a button outside the `UIController`'s own tree the actions that open popups.
class UIHelper : public Component {
 public:
  static void Describe(Schema<UIHelper>& schema);
};

}  // namespace game
