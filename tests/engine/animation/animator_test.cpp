/*
 * Drives an Animator built from JSON inside a test world and checks what reaches the object "Leg"
 * and its Lamp. Each test hands a list of states to Animate, sets parameters or plays a state by
 * name, steps the frames, and then reads back the pose, the lamp's fields and its call count. The
 * references that Animate fills in are shared by the tests, so it has to run before they are used.
 */
#include "engine/animation/animator.h"

#include "support/allocation_counter.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Lamp : public Component {
 public:
  static void Describe(Schema<Lamp>& schema) {
    schema.Field("glow", &Lamp::glow);
    schema.Field("tint", &Lamp::tint);
    schema.Action("SetTint", &Lamp::SetTint);
    schema.Action("Count", [](Lamp& lamp) { ++lamp.count; });
    // Destroys the whole hierarchy, including the Animator that is making this call at that
    // moment.
    schema.Action("Vanish", [](Lamp& lamp) { lamp.Object().Root().DestroyNow(); });
  }

  // Writes a field of its own, so shownTint changes when the setter is called and not when tint is
  // merely assigned.
  void SetTint(Color value) { shownTint = value; }

  float glow = 0;
  Color tint;
  Color shownTint;
  int count = 0;
};

class AnimatorTest : public test::WorldTest {
 protected:
  // Takes state objects separated by commas, without the enclosing brackets. Lamp is registered
  // first because the spawned JSON names it as a component type.
  void Animate(const std::string& states) {
    AddTypes<Lamp>();
    animator =
        Spawn<Animator>(R"({"components": [{"type": "Animator", "animations": {"states": [)" +
                        states + R"(]}}], "children": [
        {"name": "Leg", "position": [0, 1, 0], "components": [{"type": "Lamp"}]}]})");
    leg = animator->Object().Find("Leg");
    lamp = leg->GetComponent<Lamp>();
  }

  Ref<Animator> animator;
  Ref<SceneObject> leg;
  Ref<Lamp> lamp;
};

// The order matters: the first state whose condition holds wins, so Idle, whose empty condition
// fits everything, comes after Walk and Work. Wave has no condition and is reached by Play.
constexpr const char* kWalker = R"(
    {"name": "Walk", "when": {"Speed_f": {"above": 0.1}}, "loop": true, "speedParameter": "Speed_f",
     "tracks": [{"target": "Leg", "property": "position", "relative": true, "ease": "Linear",
                 "keys": [[0, [0, 0, 0]], [1, [0, 0, 4]]]}],
     "actions": [{"time": 1, "call": [["./Leg:Lamp", "Count"]]}]},
    {"name": "Work", "when": {"Busy": true}},
    {"name": "Idle", "when": {}, "blend": 0.2},
    {"name": "Wave", "length": 0.5, "next": "Idle"})";

TEST_F(AnimatorTest, ParametersPickTheStateAndScaleItsSpeed) {
  Animate(kWalker);
  EXPECT_EQ(animator->StateName(), "Idle");
  animator->SetInt("Unknown", 2);
  animator->Play("Unknown");
  animator->SetBool("Busy", true);
  RunFrames();
  EXPECT_EQ(animator->StateName(), "Work");

  // Busy is still true, yet Walk wins because it is listed before Work.
  animator->SetFloat("Speed_f", 2);
  RunFrames();
  EXPECT_EQ(test::CountAllocations([&] { RunFrames(74); }), 0);
  // 75 frames at 60 a second and double speed make 2.5 loops: two passes over the action at time
  // 1, and a leg halfway to z = 4, added to its rest position.
  EXPECT_LT(Distance(leg->LocalPosition(), {0, 1, 2}), 1e-3);
  EXPECT_EQ(lamp->count, 2);
}

TEST_F(AnimatorTest, WhatTheNextStateDoesNotMoveBlendsBackToRest) {
  Animate(kWalker);
  animator->SetFloat("Speed_f", 1);
  RunFor(0.5);
  animator->SetFloat("Speed_f", 0);
  RunFor(0.1);
  // The blend eases out from the pose that was left at z = 2. Halfway through its 0.2 seconds it
  // is three quarters done, which leaves 2 * 0.25 = 0.5.
  EXPECT_NEAR(leg->LocalPosition().z, 0.5, 0.01);
  RunFor(0.2);
  EXPECT_EQ(leg->LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, PlayedStateHoldsUntilItEndsAndThenYieldsToTheParameters) {
  Animate(kWalker);
  animator->SetFloat("Speed_f", 1);
  animator->Play("Wave");
  RunFor(0.4);
  // Playing the current state again does not restart it: Wave still ends 0.5 seconds after the
  // first call, within the next 0.2.
  animator->Play("Wave");
  EXPECT_EQ(animator->StateName(), "Wave");
  EXPECT_EQ(animator->StateLength(), 0.5f);
  RunFor(0.2);
  EXPECT_EQ(animator->StateName(), "Walk");
}

TEST_F(AnimatorTest, TracksReachActivityAndDescribedFields) {
  Animate(R"({"name": "Show", "tracks": [
      {"target": "Leg", "property": "active", "keys": [[0, false], [0.8, true]]},
      {"target": "Leg", "property": "scale", "keys": [[0, 0], [1, 2, "InQuad"]]},
      {"target": "Leg", "property": "Lamp.glow", "keys": [[0, 2], [1, 4]]},
      {"target": "Leg", "property": "Lamp.tint", "keys": [[0, "#000"], [1, "#F00"]]}]})");
  EXPECT_EQ(leg->LocalScale(), Vec3(0));
  RunFor(0.5);
  EXPECT_FALSE(leg->IsActive());
  // The ease belongs to the key it leads to: InQuad at half time gives 2 * 0.25 = 0.5. The Boolean
  // track does not mix its values but holds false until 0.8.
  EXPECT_NEAR(leg->LocalScale().y, 0.5, 1e-3);
  EXPECT_NEAR(lamp->glow, 3, 1e-3);
  RunFor(1);
  EXPECT_TRUE(leg->IsActive());
  EXPECT_EQ(lamp->shownTint, (Color{1, 0, 0, 1}));

  lamp->glow = 9;
  RunFrames();
  EXPECT_EQ(lamp->glow, 9) << "a state that has ended lets go";
}

TEST_F(AnimatorTest, ActionsMayChangeTheStateOrDestroyTheAnimator) {
  Animate(R"(
      {"name": "First", "actions": [{"time": 0.1, "call": [[".:Animator", "Play", "Last"]]},
                                    {"time": 0.1, "call": [["./Leg:Lamp", "Count"]]}]},
      {"name": "Last", "actions": [{"time": 0.2, "call": [["./Leg:Lamp", "Vanish"]]}],
       "tracks": [{"target": "Leg", "property": "scale", "keys": [[0, 0], [1, 1]]}]})");
  RunFor(0.2);
  // Both actions are due at 0.1, but the first one changes the state, which drops the rest of the
  // old state's actions.
  EXPECT_EQ(lamp->count, 0);
  RunFor(0.2);
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, FaultsAreNamedOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("tracks": [{"target": "Arm", "property": "scale", "keys": [[0, 1]]}])", "Arm"},
      {R"("tracks": [{"target": "Leg", "property": "Lamp.size", "keys": [[0, 1]]}])", "Lamp.size"},
      {R"("actions": [{"time": 0, "call": [["./Leg:Lamp", "Dance"]]}])", "Dance"}};
  for (const auto& [fields, named] : cases) {
    RestartWorld();
    // Doubled braces are literal ones in a fmt string; the single pair takes the fields.
    Animate(fmt::format(R"({{"name": "Show", {}}})", fields));
    animator->Play("Show");
    // The state is played and run for several frames, yet the list must hold exactly one error.
    RunFrames(2);
    EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre(testing::HasSubstr(named)));
  }
  AddFile("animations/backwards", R"({"states": [{"name": "Show",
      "tracks": [{"property": "scale", "keys": [[1, 0], [0, 1]]}]}]})");
  EXPECT_FALSE(LoadAsset<AnimationSet>("backwards"));
  EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre(testing::HasSubstr("order of time")));
}

}  // namespace
}  // namespace engine
