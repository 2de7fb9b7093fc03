/*
 * Checks what holds for the platform as a whole across restarts: its clock, its seeded chance and
 * its log. The fixture owns the clock and the launch options, and Restart brings the platform up
 * again with whatever they then hold.
 */
#include "support/platform_test.h"

#include "engine/core/random.h"
#include "platform/crypto/guid.h"

namespace platform {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;
using test::PlatformTest;

TEST_F(PlatformTest, TheClockFollowsFramesAtAnyTimeScaleAndOutlastsARestart) {
  const DateTime start = WallClock::Get().UtcNow();
  engine::Time::SetScale(0);
  RunFor(2);
  Restart();
  clock.Advance(TimeSpan::FromHours(1));
  RunFor(1);
  // 2 s of frames, an hour's jump and 1 s more make 3603; the scale of 0 set above holds none of
  // it back.
  EXPECT_EQ((WallClock::Get().UtcNow() - start).TotalSeconds(), 3603);
}

TEST_F(PlatformTest, OneSeedGivesOneRunButGuidsAreSecureInRealTime) {
  // A new seed counts only from the next start, hence the restart before each draw.
  const auto drawWith = [&](std::uint64_t seed) {
    launch.seed = seed;
    Restart();
    return std::pair(engine::Random::Shared().NextBits(), Guid::New());
  };
  EXPECT_EQ(drawWith(7), drawWith(7));
  EXPECT_NE(drawWith(7).first, drawWith(8).first);
  EXPECT_NE(drawWith(7).second, drawWith(8).second);
  // Out of lockstep, the same seed must no longer give the same GUID.
  launch.isLockstep = false;
  EXPECT_NE(drawWith(7).second, drawWith(7).second);
}

TEST_F(PlatformTest, TheLogKeepsItsNewestLinesInABoundedFile) {
  engine::log::SetTerminalLevel(engine::log::Level::Warning);
  // Each line is over 1000 characters, so these make more than 5 MB, well past the 2.2 MB allowed
  // below for the whole folder. The raised terminal level doesn't keep them from the file.
  for (int i = 0; i < 5000; ++i) engine::log::Info("{:1000}.", i);
  engine::log::SetTerminalLevel(engine::log::Level::Info);
  EXPECT_THAT(ReadFile("log.txt"), testing::EndsWith(" 4999.\n"));
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(DataPath()))
    bytes += file.file_size();
  EXPECT_LT(bytes, 2'200'000u);
}

}  // namespace
}  // namespace platform
