/*
 * Looks up a line by its index in the character's data and hands it to the UI as dialogue.
 */
#include "tycoon_ui/characters/character.h"

#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void Character::Say(int index, std::optional<PopupType> nextPopup) const {
  if (const std::optional<std::string> line = data->Line(index)) {
    UIController::instance->Dialogue(*line, data, nextPopup);
  }
}

}  // namespace game
