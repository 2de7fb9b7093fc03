/*
 * Activation sets the countdown and consumption drains it to 0; extending a boost that already
 * runs replaces its time without a second enabled event.
 */
#include "tycoon/boosters/booster.h"

namespace game {

void Booster::Activate(float time) {
  duration = time;
  if (active) return;
  active = true;
  OnBoosterEnabledEvent.Raise();
}

void Booster::Consume(float time) {
  if (!active) return;
  duration -= time;
  if (duration > 0) return;
  duration = 0;
  Deactivate();
}

void Booster::Deactivate() {
  active = false;
  OnBoosterDisabledEvent.Raise();
}

}  // namespace game
