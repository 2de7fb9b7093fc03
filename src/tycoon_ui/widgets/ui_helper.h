#pragma once

#include "framework/engine_names.h"

namespace game {

class ChestData;

/// Gives a button outside the `UIController`'s own tree the actions that open popups.
class UIHelper : public Component {
 public:
  static void Describe(Schema<UIHelper>& schema);

  /// Shows what the chest holds, and grants none of it: for the debug screen.
  void ChestTest() const;

  Ref<ChestData> chestData;
};

}  // namespace game
