/*
 * Switches a minion's figure and effect between working and idle.
 */
#include "tycoon/staff/minion.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/render/effects/particle_system.h"

namespace game {

void Minion::Describe(Schema<Minion>& schema) {
  schema.Required("animator", &Minion::animator);
  schema.Required("activeEffect", &Minion::activeEffect);
}

void Minion::StartWorking(Ref<BonusCarSpawnpoint> bay) {
  animator->Play("Appear");
  // Despite its name, this holds the bay, not a car.
  targetCar = bay;
  activeEffect->Play();
}

// Also runs on minions that never started, from Initialize and at the end of a repair.
void Minion::StopWorking() {
  animator->Play("Idle");
  activeEffect->Stop();
}

}  // namespace game
