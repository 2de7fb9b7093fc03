/*
 * Checks in which frame a routine resumes and what ends it. Runner's coroutines note frame
 * numbers, with -1 marking that an outer routine got past the inner one it awaited, so a missing
 * entry tells where a chain stopped. Frames count from 0 and run at 60 to the second.
 */
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Runner : public Component {
 public:
  /// Notes the frame before and after the wait.
  Routine Await(Wait wait) {
    frames.push_back(Time::Frame());
    co_await wait;
    frames.push_back(Time::Frame());
  }

  Routine AwaitOthers() {
    co_await Await(NextFrame());
    co_await StartRoutine(Await(Seconds(0.5)));
    frames.push_back(-1);
  }

  // The first wait puts deed into a later frame, when StartRoutine has returned and its handle is
  // assigned.
  Routine Do(std::function<void()> deed) {
    co_await NextFrame();
    deed();
    frames.push_back(Time::Frame());
    co_await NextFrame();
    frames.push_back(Time::Frame());
  }

  Routine Delegate(std::function<void()> deed) {
    co_await Do(std::move(deed));
    frames.push_back(-1);
  }

  void Count() { ++count; }

  std::vector<std::int64_t> frames;
  int count = 0;
};

class RoutineTest : public test::WorldTest {
 protected:
  Ref<Runner> runner = Spawn<Runner>();
};

TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
  // At half speed a scaled second takes 120 frames and a real one 60. Seconds(0) still waits for a
  // frame, while an Until that already holds does not.
  Time::SetScale(0.5f);
  const struct {
    Wait wait;
    int frames;
  } cases[] = {{Seconds(1), 120}, {RealSeconds(1), 60}, {Seconds(0), 1},
               {EndOfFrame(), 1}, {NextFrame(), 1},     {Until([] { return true; }), 0}};
  for (const auto& [wait, frames] : cases) {
    runner->frames.clear();
    runner->StartRoutine(runner->Await(wait));
    RunFor(3);
    EXPECT_EQ(runner->frames.at(1) - runner->frames.at(0), frames);
  }
}

TEST_F(RoutineTest, ARoutineAwaitsANestedAndAStartedOne) {
  const RoutineHandle handle = runner->StartRoutine(runner->AwaitOthers());
  RunFor(1);
  // The second Await begins in frame 1, where the first ended, and half a second of 30 frames
  // takes it to 31.
  EXPECT_THAT(runner->frames, ElementsAre(0, 1, 1, 31, -1));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppedWhileRunningItEndsAtItsNextWait) {
  RoutineHandle handle;
  handle = runner->StartRoutine(runner->Delegate([&] { handle.Stop(); }));
  RunFrames(5);
  EXPECT_THAT(runner->frames, ElementsAre(1));

  runner->StartRoutine(runner->Delegate([&] { runner->Object().DestroyNow(); }));
  RunFrames(5);
  EXPECT_FALSE(runner);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCalls) {
  runner->StartRoutine(runner->Await(Seconds(1)));
  runner->CallEvery(0.5, 0.11, &Runner::Count);
  runner->Object().SetActive(false);
  RunFor(0.6);
  runner->Object().SetActive(true);
  // The calls run from 0.5 to 11.55 in steps of 0.11: one, plus 11.05 / 0.11 = 100 more. Rounding
  // each step up to 7 whole frames would give about 95.
  RunFor(10.95);
  EXPECT_THAT(runner->frames, ElementsAre(0));
  EXPECT_EQ(runner->count, 101);
}

TEST_F(RoutineTest, DelayedCallsAndCallbacksDieWithTheirOwner) {
  int calls = 0;
  runner->CallAfter(1, [&] { ++calls; });
  const std::function<void(int)> reply = runner->WhileAlive([&](int more) { calls += more; });
  reply(10);
  runner->Object().DestroyAfter(0.5);
  RunFor(2);
  reply(10);
  EXPECT_EQ(calls, 10);
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged) {
  runner->StartRoutine(runner->Delegate([] { throw std::runtime_error("flat tyre"); }));
  RunFrames(5);
  EXPECT_TRUE(runner->frames.empty());
  EXPECT_THAT(TakeEngineErrors(), ElementsAre(HasSubstr("failed in a routine: flat tyre")));
}

}  // namespace
}  // namespace engine
