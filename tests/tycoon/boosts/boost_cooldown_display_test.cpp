/*
 * Follows one boost from its activation to the end of its cooldown, on a bus built from JSON whose
 * body drives away and comes back by two tweens. The checks sit just before and just after the
 * moments at which something has to change.
 */
#include "tycoon/boosts/boost_cooldown_display.h"

#include "engine/physics/collider.h"
#include "support/world_test.h"

namespace game {
namespace {

using BoostCooldownDisplayTest = test::WorldTest;

TEST_F(BoostCooldownDisplayTest, StaysAwayForTheBoostAndTheCooldownAndIsBackOnTime) {
  const Ref<SceneObject> bus = Spawn(R"({
    "components": [
      { "type": "BoxCollider", "isTrigger": true },
      { "type": "BoostCooldownDisplay", "cooldown": 6, "boosterDuration": 30, "interactionTrigger": ".",
        "moveOutTween": "./Leave", "moveInTween": "./Return" }
    ],
    "children": [
      { "name": "Body" },
      { "name": "Leave", "active": false, "components": [
        { "type": "TweenAnimation", "target": "../Body", "kind": "MoveLocal", "to": [40, 0, 0], "duration": 2 }] },
      { "name": "Return", "active": false, "components": [
        { "type": "TweenAnimation", "target": "../Body", "kind": "MoveLocal", "to": 0, "duration": 4 }] }
    ]
  })");
  const auto display = bus->GetComponent<BoostCooldownDisplay>();
  const auto trigger = bus->GetComponent<Collider>();
  int endings = 0;
  const Subscription counting = display->OnCooldownEnded.Subscribe([&] { ++endings; });

  display->ActivateCooldown();
  // The boost and the cooldown end together at 30 + 6 = 36 s. The return takes 4 s, so it has to
  // begin at 32 for the body to be back in time, and at 31.9 the body still stands at 40.
  RunFor(31.9);
  EXPECT_FLOAT_EQ(bus->Find("Body")->Position().x, 40);
  RunFor(4);
  EXPECT_TRUE(display->onCooldown());
  EXPECT_FALSE(trigger->IsEnabled());

  // From 35.9 to 36.1 s, across the end: the event has come once, the trigger works again and the
  // body has arrived.
  RunFor(0.2);
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(trigger->IsEnabled());
  EXPECT_FLOAT_EQ(bus->Find("Body")->Position().x, 0);
}

}  // namespace
}  // namespace game
