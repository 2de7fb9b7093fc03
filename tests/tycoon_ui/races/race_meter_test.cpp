#include <gmock/gmock.h>

#include "engine/core/wall_clock.h"
#include "racing/entry/race_controller.h"
#include "support/city_test.h"
#include "tycoon/economy/economy_controller.h"

namespace game {
namespace {

class RaceMeterTest : public test::CityTest {
 protected:
  static void Save(std::string_view key, std::string value) {
    SaveStore().SetData(key, std::move(value), kGlobal);
  }
  static double Gems() { return ThePlayer().GetCurrency(CurrencyType::Gems); }
  static int Claimed() { return RaceController::instance->ClaimedRacingPointRewards(); }
};

// The whole cycle by taps: a claim skipped, a claim tripled by the video, the third claim that
// starts the cooldown, a refresh for gems that is declined, and the new cycle once the wait is
// over.
TEST_F(RaceMeterTest, ThreeClaimsByTapsStartACooldownThatEndsInANewCycle) {
  OpenDepartment(DepartmentType::Refueling);
  RunFor(5);
  Save("RaceRewards-PointsAccumulated", "6000");
  RaceController::instance->Initialize();
  Ui().DismissAll();
  LetPopupsSettle();
  const double oneClaim = EconomyController::instance->GetOfflineProfits(3600);
  ASSERT_GT(oneClaim, 0);

  Play(
      "tap \"Race\"\nuntil Meter/Dots/Dot1\nwait 0.5\ntap Meter/Dots/Dot1\nuntil \"Skip "
      "Reward\"\nwait 0.5");
  double cash = Cash();
  Play("tap \"Skip Reward\"\nwait 0.5");
  EXPECT_NEAR(Cash() - cash, oneClaim, 1e-6);
  EXPECT_EQ(Claimed(), 1);

  cash = Cash();
  Play(
      "tap Meter/Dots/Dot2\nuntil \"Get Reward!\"\nwait 0.5\ntap \"Get Reward!\"\nuntil TestVideo "
      "2\nwait 4\nabsent TestVideo");
  EXPECT_NEAR(Cash() - cash, 3 * oneClaim, 1e-6);
  EXPECT_EQ(Claimed(), 2);

  Play("tap Meter/Dots/Dot3\nuntil \"Skip Reward\"\nwait 0.5\ntap \"Skip Reward\"\nwait 0.5");
  EXPECT_EQ(Claimed(), 3);
  Play(
      "expect Meter/Head/Reset\nexpect \"3h 59m\"\ntap Meter/Dots/Dot1\nwait 0.5\nabsent \"Skip "
      "Reward\"");
  EXPECT_EQ(Claimed(), 3);

  // The list waits out the cooldown while it is open, and then starts a new cycle.
  Play("away 14399\nwait 0.5\nexpect \"0s\"\nwait 2\nabsent Meter/Head/Reset\nexpect \"*0/6000\"");
  EXPECT_EQ(Claimed(), 0);
}

// Both refills, of one track and of the whole list, ask first; cancelled, they spend and change
// nothing.
TEST_F(RaceMeterTest, ADeclinedRefillSpendsNoGemsAndRefillsNothing) {
  ThePlayer().AddCurrency(CurrencyType::Gems, 100);
  Save("RaceRewards-CollectedCash-sunny_hills", "3");
  Save("RaceRewards-CollectedTime-sunny_hills",
       ToText(engine::WallClock::Get().Now().Ticks() - 60 * engine::TimeSpan::kTicksPerSecond));
  Play("tap \"Race\"\nuntil \"Sunny Hills\"\nwait 0.5\nexpect \"Refills in\"");
  for (const char* refill : {"Refill", "RefillAll"}) {
    Play(std::string("tap ") + refill +
         "\nuntil \"Refresh rewards instantly?*\" 3\nwait 0.5\ntap \"CANCEL\"\nwait 0.5\n"
         "absent \"Refresh rewards instantly?*\"\nexpect \"Refills in\"\nexpect \"Sunny Hills\"");
    EXPECT_EQ(Gems(), 100) << refill;
    EXPECT_EQ(SaveStore().GetData("RaceRewards-CollectedCash-sunny_hills", kGlobal, "-"), "3")
        << refill;
  }
}

}  // namespace
}  // namespace game
