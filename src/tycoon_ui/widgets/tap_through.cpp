#include "tycoon_ui/widgets/tap_through.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/interface.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void TapThrough::Describe(Schema<TapThrough>& schema) {
  schema.Field("settleSeconds", &TapThrough::settleSeconds);
  schema.Action("PutAway", &TapThrough::PutAway);
  schema.Action("Pass", &TapThrough::Pass);
}

void TapThrough::OnEnable() {
  // One tap, say the one that asked for the line, makes no run: the next tap answers the line.
  const UIController& ui = *UIController::instance;
  pressedAt = ui.LastPress();
  inRun = engine::Time::RealNow() - pressedAt < settleSeconds &&
          pressedAt - ui.PressBefore() < settleSeconds;
}

void TapThrough::OnUpdate() {
  if (!engine::Input::Get().WasPointerPressed()) return;
  const double now = engine::Time::RealNow();
  inRun = inRun && now - pressedAt < settleSeconds;
  pressedAt = now;
}

void TapThrough::PutAway() {
  if (inRun) return;
  if (const Ref<UIPopup> popup = GetComponent<UIPopup>()) popup->Hide();
  Pass();
}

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
