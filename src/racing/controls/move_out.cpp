/*
 * Polls a flag shared by the whole run, then waits, fades its group and destroys its object. If
 * the flag is already set, the wait begins at once.
 */
#include "racing/controls/move_out.h"

#include "engine/content/schema.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void MoveOut::Describe(Schema<MoveOut>& schema) {
  schema.Field("delay", &MoveOut::delay);
  schema.Action("Touch", [](MoveOut&) { Touch(); });
}

Routine MoveOut::FadeOnceTouched() {
  while (!*touched) co_await EndOfFrame();
  co_await Seconds(delay);
  co_await tween::FadeAll(GetComponent<FadeGroup>(), 0, 1);
  Object().Destroy();
}

}  // namespace game
