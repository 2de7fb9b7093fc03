#pragma once

#include <map>

#include "engine/content/asset.h"
#include "engine/core/color.h"

namespace engine {

class Sound;

/// A button's colour, which tells what it does. `None` leaves its panel's own colour alone.
enum class ButtonStyle { None, Green, Blue, Purple, Orange, Red, Grey };

/// What all controls share: the asset "ui/theme".
class UiTheme : public Asset {
 public:
  static void Describe(Schema<UiTheme>& schema);
  static const UiTheme& Get();

  std::map<ButtonStyle, Color> buttonColors;
  Ref<Sound> clickSound;
};

}  // namespace engine
