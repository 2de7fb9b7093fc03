/*
 * Runs a timer that moves a button between hidden and shown, with a bar that drains while it is
 * shown. Each change of state goes through Enter, which restarts the timer and starts the slide.
 */
#include "tycoon_ui/widgets/dynamic_button.h"

#include "engine/content/schema.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

constexpr float kShownX = -80;
constexpr float kSlideSeconds = 1;

}  // namespace

void DynamicButton::Describe(Schema<DynamicButton>& schema) {
  schema.Field("startTime", &DynamicButton::startTime);
  schema.Field("showTime", &DynamicButton::showTime);
  schema.Field("cooldown", &DynamicButton::cooldown);
  schema.Required("progressBar", &DynamicButton::progressBar);
  schema.Action("Activate", &DynamicButton::Activate);
}

void DynamicButton::OnStart() {
  SlideTo(0);
  progressBar->Object().SetActive(true);
  progressBar->Setup(0, showTime, showTime);
}

void DynamicButton::OnUpdate() {
  timer += Time::Delta();
  if (state != State::Show) {
    // The first appearance waits for the start time, later ones for the cooldown.
    if (timer > (timesShown == 0 ? startTime : cooldown)) Enter(State::Show);
    return;
  }
  progressBar->SetValue(showTime - timer);
  if (!active || timer > showTime) Enter(State::Cooldown);
}

// Works through the next update in either state. While shown, the cleared flag ends the showing;
// during a cooldown, the timer already stands at its limit, so the next bit of time passes it.
void DynamicButton::Activate() {
  active = false;
  timer = cooldown;
}

void DynamicButton::Enter(State next) {
  state = next;
  timer = 0;
  active = next == State::Show;
  if (active) ++timesShown;
  SlideTo(active ? kShownX : 0);
}

void DynamicButton::SlideTo(float x) {
  tween::Slide(GetComponent<UiRect>(), {x, 0}, kSlideSeconds);
}

}  // namespace game
