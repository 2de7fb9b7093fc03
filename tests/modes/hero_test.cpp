#include "modes/hero/hero.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(HeroTest, ATimeAttackLapOrCheckpointReadsAgainstTheBest) {
  struct Case {
    bool firstResult, lapCompleted, newBest;
    float diff;
    const char* text;
  };
  const Case cases[] = {
      {true, true, true, 0, "Lap: 61.20s"},
      {false, true, true, -0.5f, "NEW BEST! 61.20s (-0.50s)"},
      {false, true, false, 0.5f, "Lap: 61.20s (+0.50s)"},
      {true, true, false, 0.5f, "Lap: 61.20s (+0.50s)"},
      {true, false, true, 0, ""},
      {false, false, false, 0.5f, "+0.50s"},
      {false, false, true, -0.5f, "-0.50s"},
      {false, false, true, 0, "0.00s"},
  };
  for (const Case& c : cases) {
    const std::string diff = c.diff < 0 ? "-0.50s" : c.diff > 0 ? "0.50s" : "0.00s";
    EXPECT_EQ(
        Hero::TimeAttackText(c.firstResult, c.lapCompleted, c.newBest, "61.20s", diff, c.diff),
        c.text);
  }
}

}  // namespace
}  // namespace game
