/*
 * Runs tweens on a box in a test world and checks its transform after given times. Notes collects
 * one letter per callback, so a single string shows which callbacks ran and in what order. Most of
 * the expected values follow from linear slides of one second. Further tests cover routines that
 * wait for a tween, callbacks that destroy the target, errors and allocations.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_animation.h"
#include "support/allocation_counter.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Gate : public Component {
 public:
  Routine OpenThenCount(Tween opening) {
    // The routine goes on however the tween ends, so count tells how many waits are over.
    co_await opening;
    ++count;
  }

  int count = 0;
};

class TweenTest : public test::WorldTest {
 protected:
  // Linear, so that the expected positions are plain proportions of the time.
  Tween Slide(float to, float seconds = 1) {
    return tween::MoveLocalX(box, to, seconds).Ease(Ease::Linear);
  }
  float X() const { return box->LocalPosition().x; }
  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  Ref<SceneObject> box = SceneObject::Create("Box");
  std::string notes;
};

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueFoundThenAndEndsExactly) {
  const Tween slide = Slide(0.7f).Delay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
  RunFor(0.25);
  box->SetLocalPosition({0.1f, 2, 0});
  EXPECT_EQ(notes, "");
  RunFor(0.75);
  // The start value is read after the delay, when x is 0.1: halfway to 0.7 is 0.4. The y set
  // meanwhile is left alone.
  EXPECT_NEAR(X(), 0.4, 1e-4);
  // A second callback is added to the first and does not replace it.
  slide.OnComplete(Note('l'));
  RunFor(0.5);
  EXPECT_EQ(box->LocalPosition(), Vec3(0.7f, 2, 0));
  EXPECT_EQ(notes, "scl");
  EXPECT_FALSE(slide.IsAlive());
}

TEST_F(TweenTest, LoopsRestartAndYoyosComeBack) {
  Slide(4).Loops(2);
  RunFor(1.25);
  EXPECT_NEAR(X(), 1, 1e-3);
  RunFor(1);
  EXPECT_EQ(X(), 4);

  Slide(0).Yoyo(2).OnComplete(Note('c'));
  RunFor(1.25);
  // The second leg runs back from 0 to 4 and is a quarter done.
  EXPECT_NEAR(X(), 1, 1e-3);
  RunFor(1);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunAtTimeScaleZero) {
  const Ref<Gate> gate = Spawn<Gate>();
  Time::SetScale(0);
  Slide(1);
  tween::To(gate, &Gate::count, 10, 1).Ease(Ease::Linear).Unscaled();
  RunFor(0.5);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(gate->count, 5);
}

TEST_F(TweenTest, SequencePlaysInOrderEvenWithinOneFrameAndAgainInEachLoop) {
  const Tween reel = tween::Sequence(box)
                         .AppendCallback(Note('a'))
                         .Append(Slide(2))
                         .Join(tween::Scale(box, 3, 0.5f))
                         .AppendInterval(1)
                         .AppendCallback(Note('b'))
                         .Append(Slide(-2))
                         .Loops(2)
                         .OnComplete(Note('c'));
  RunFor(2.5);
  EXPECT_NEAR(X(), 0, 1e-3);
  EXPECT_EQ(box->LocalScale(), Vec3(3));
  RunFor(1);
  // Half a second into the second loop. The first slide starts from 0 again, as in the first loop;
  // from the -2 where that loop ended, x would now be 0.
  EXPECT_NEAR(X(), 1, 1e-3);
  EXPECT_EQ(notes, "aba");
  // Completing runs through what is left, so the pending 'b' still sounds before the final 'c'.
  reel.Complete();
  EXPECT_EQ(X(), -2);
  EXPECT_EQ(notes, "ababc");
}

TEST_F(TweenTest, PausedEmptySequenceIsASignalToWaitFor) {
  const Tween signal = tween::Sequence().Pause().OnComplete(Note('c'));
  RunFor(1);
  EXPECT_EQ(notes, "");
  signal.Play();
  RunFrames();
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, TargetsTweensAreKilledCompletedOrRewoundTogether) {
  Slide(8).OnComplete(Note('k'));
  RunFor(0.5);
  tween::KillAll(box);
  RunFor(1);
  EXPECT_NEAR(X(), 4, 1e-3);

  Slide(1).OnComplete(Note('s'));
  tween::CompleteAll(box, Callbacks::Skip);
  Slide(2).Delay(5).OnComplete(Note('c'));
  // Completing also skips the delay of 5 seconds.
  tween::CompleteAll(box);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(notes, "c");

  Slide(3).KeepWhenComplete();
  RunFor(2);
  Slide(9);
  RunFor(0.5);
  tween::RewindAll(box);
  RunFor(1);
  // The finished slide from 2 to 3 was kept and is rewound too. It must be undone after the later
  // one, which started at 3, and both then stay at rest.
  EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, AdditiveTweensBlendAndPunchesLeaveNoTrace) {
  box->SetLocalScale(Vec3(0.3f));
  box->SetLocalEuler({10, 20, 30});
  const Quat rotation = box->LocalRotation();
  tween::MoveBy(box, {60, 0, 0}, 0.5f).Yoyo(2);
  tween::MoveBy(box, {5, 7, 0}, 1);
  tween::PunchScale(box, Vec3(0.5f), 1, 1);
  tween::PunchRotation(box, Vec3(5), 0.6f);
  tween::ShakeRotation(box, 20, 1);
  RunFor(0.5);
  EXPECT_NEAR(box->LocalScale().x, 0.8, 1e-3);
  // The yoyo is at its turning point of 60, and the other move has eased out to three quarters of
  // its 5.
  EXPECT_NEAR(X(), 60 + 5 * 0.75, 1e-3);
  RunFrames(3);
  EXPECT_GT(Angle(box->LocalRotation(), rotation), 2);
  RunFor(1);
  EXPECT_LT(Distance(box->Position(), {5, 7, 0}), 1e-3);
  EXPECT_EQ(box->LocalScale(), Vec3(0.3f));
  EXPECT_LT(Distance(box->LocalRotation() * kUp, rotation * kUp), 1e-4);
}

TEST_F(TweenTest, WaiterResumesWhenTheTweenEndsIsKilledOrLosesItsTarget) {
  const Ref<Gate> gate = Spawn<Gate>();
  const Tween killed = Slide(1, 100);
  gate->StartRoutine(gate->OpenThenCount(tween::Rotate(box, {0, 0, 80}, 0.3f).Ease(Ease::OutBack)));
  gate->StartRoutine(gate->OpenThenCount(killed));
  // This slide is still running when the box is destroyed, which is what releases the third
  // waiter. The gate is a separate object and lives on.
  gate->StartRoutine(gate->OpenThenCount(Slide(1).Loops()));
  RunFor(0.5);
  EXPECT_EQ(gate->count, 1);
  EXPECT_NEAR(box->LocalEuler().z, 80, 1e-3);
  killed.Kill();
  RunFrames();
  EXPECT_EQ(gate->count, 2);
  box->DestroyNow();
  RunFrames();
  EXPECT_EQ(gate->count, 3);
}

TEST_F(TweenTest, CallbacksMayDestroyTheTargetRestartTheTweenAndStartOthers) {
  const Tween pulse = Slide(1, 0.5f);
  // Restarting from inside the callback must not keep the later one from running. The slide ends
  // at 0.5 and 1.0 seconds, which gives two notes.
  pulse.OnComplete([pulse] { pulse.Restart(); }).OnComplete(Note('p'));
  RunFor(1.25);
  EXPECT_NEAR(X(), 0.5, 1e-3);

  tween::Sequence(box)
      .AppendCallback([box = box] {
        for (int i = 0; i < 100; ++i) tween::Scale(box, 2, 1);
        box->DestroyNow();
      })
      .AppendCallback(Note('x'));
  RunFor(1);
  // Neither the rest of the sequence nor the pulse may call back once their target is gone.
  EXPECT_EQ(notes, "pp");
}

TEST_F(TweenTest, TweenThatThrowsIsReportedOnceAndSparesTheOthers) {
  tween::Progress(*box, 1, [](float) { throw std::runtime_error("broken"); });
  Slide(1);
  RunFor(1);
  // One error for a whole second of frames: after throwing, the function is not called again.
  EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, RunningTweensAllocateNothing) {
  const Vec3 stops[] = {{1, 0, 0}, {1, 3, 0}};
  tween::Sequence(box).Append(tween::LocalPath(box, stops, 0.2f)).Yoyo().OnUpdate([] {});
  tween::PunchScale(box, Vec3(1), 0.3f).Loops();
  // Lets the tweens get started before allocations are counted.
  RunFrames(3);
  EXPECT_EQ(test::CountAllocations([&] { RunFrames(60); }), 0);
}

TEST_F(TweenTest, AuthoredTweenPlaysEachTimeItIsEnabled) {
  box = Spawn(R"({"components": [{"type": "TweenAnimation", "kind": "MoveBy", "to": [4, 0, 0],
      "onComplete": [[".", "SetActive", false]]}]})");
  for (int play = 0; play < 2; ++play) {
    box->SetActive(true);
    RunFor(0.5);
    // 3 is 4 eased out to three quarters. Getting it in the second round as well shows that the
    // move begins at 0 again and not at 4.
    EXPECT_NEAR(X(), 3, 1e-3);
    RunFor(0.5);
    EXPECT_FALSE(box->IsActive());
  }
}

}  // namespace
}  // namespace engine
