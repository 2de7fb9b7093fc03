// The wall clock and the random generator as services of a run.

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/per_run.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Holds the run's clock and tells it of the frames.
struct ClockOfTheRun {
  /// Rounds the total and not each frame, so that sixty frames are exactly a second.
  void FollowFrame() {
    const TimeSpan now = TimeSpan::FromSeconds(Time::RealNow());
    clock->FollowFrame(now - std::exchange(followed, now));
  }

  VirtualClock fallback;
  WallClock* clock = &fallback;
  TimeSpan followed = TimeSpan::FromSeconds(Time::RealNow());
  Subscription eachFrame = OnPhase(Phase::Input).Subscribe([this] { FollowFrame(); });
};

}  // namespace

const WallClock& WallClock::Get() { return *Service<ClockOfTheRun>().clock; }

void WallClock::Use(WallClock& clock) { Service<ClockOfTheRun>().clock = &clock; }

Random& Random::Shared() { return Service<Random>(); }

}  // namespace engine
