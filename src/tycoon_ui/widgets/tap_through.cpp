#include "tycoon_ui/widgets/tap_through.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/interface.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void TapThrough::Describe(Schema<TapThrough>& schema) { schema.Action("Pass", &TapThrough::Pass); }

void TapThrough::Pass() {
  // The next line takes the screen at once: the tap was for the one that went.
  if (UIController::instance->IsPopupOpen(PopupType::CharacterDialogue)) return;
  const Ref<SceneObject> under =
      engine::Interface::Get().TopmostAt(engine::Input::Get().PointerPosition());
  if (!under) return;
  const Ref<engine::Button> button = under->GetComponentInParent<engine::Button>();
  if (button && button->IsInteractable()) button->Click();
}

}  // namespace game
