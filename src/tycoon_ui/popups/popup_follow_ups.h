#pragma once

#include "tycoon_ui/popups/popup_type.h"

namespace game {

/// What the game says or asks once a popup of this type has closed.
void FollowUpOnClosed(PopupType type);

}  // namespace game
