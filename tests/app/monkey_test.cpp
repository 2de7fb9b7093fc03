// The monkey's short run; `./dev stress monkey` plays ten hours.

#include "support/monkey.h"

#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/test_player.h"

namespace app {
namespace {

constexpr double kPlaySeconds = 4 * 60;

using MonkeyTest = test::GameTest;

TEST_F(MonkeyTest, PlaysFromAFreshStartWithoutADeadEndOrABadBalance) {
  test::Monkey monkey(*this, 1);
  monkey.Play(kPlaySeconds);
  monkey.CheckMemoryIsLevel();
}

TEST_F(MonkeyTest, PlaysFromALaterSaveWithoutADeadEndOrABadBalance) {
  test::TestPlayer player(*this);
  player.StartNewGame();
  player.PlayLeagues(1, 45 * 60);
  test::Monkey monkey(*this, 2);
  monkey.Play(kPlaySeconds);
  monkey.CheckMemoryIsLevel();
}

/// Its steps, by one seed on a fresh folder.
std::vector<std::string> StepsOf(std::uint64_t seed) {
  test::TestGame game;
  game.Start();
  test::Monkey monkey(game, seed);
  std::vector<std::string> steps;
  monkey.onStep = [&](int, const std::string& what) { steps.push_back(what); };
  monkey.Play(60);
  return steps;
}

/// Sees the games of a test through to their ends.
class MonkeySeedTest : public testing::Test, public test::EngineErrorWatch {
 protected:
  MonkeySeedTest() : EngineErrorWatch(engine::log::Level::Error) {}
};

TEST_F(MonkeySeedTest, OneSeedPlaysOneRun) {
  const std::vector<std::string> steps = StepsOf(5);
  EXPECT_GT(steps.size(), 20u);
  EXPECT_EQ(StepsOf(5), steps);
  EXPECT_NE(StepsOf(6), steps);
}

class MonkeyDeadEndTest : public test::GameTest {
 protected:
  // Its controls turn a lamp on and fill a field, but none leads anywhere.
  MonkeyDeadEndTest() { launch.firstScene = "control_board"; }
};

TEST_F(MonkeyDeadEndTest, CallsAScreenThatNothingChangesADeadEnd) {
  test::Monkey monkey(*this, 3);
  try {
    monkey.Play(30 * 60);
    FAIL() << "no dead end was seen";
  } catch (const test::PlaytestError& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr("monkey seed 3 step"));
    EXPECT_THAT(failure.what(), testing::HasSubstr("no way out of a screen"));
  }
}

}  // namespace
}  // namespace app
