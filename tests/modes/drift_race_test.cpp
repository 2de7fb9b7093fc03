#include "app/local_servers.h"
#include "engine/animation/spline.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "net/session/network.h"
#include "online/widgets/connecting_popup.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/vehicle/road_lookup.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;
using test::Label;

/// The online menu's drift race on a day of the Winter Rally, which has one on Frost Peaks.
class DriftRaceTest : public test::GameTest {
 protected:
  DriftRaceTest() { clock.Set(engine::DateTime::FromUnixSeconds(1748779200)); }

  void StartTheDriftRace() {
    Play("include parts/into_city.play\nwait 1\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 2");
    Play("tap Selected/Next\nwait 1\nuntil \"Frost Peaks Drift\" 5\ntap \"RACE!\"");
    Play("until \"Drift on your own\" 10\nwait 2\ntap \"Drift on your own\"\nuntil \"GO!\" 8");
  }

  /// Which way the road turns from the car to `ahead` metres on: -1 left, 1 right, 0 about
  /// straight.
  static int BendAhead(const VehicleController& car, double ahead, float least) {
    const Ref<Spline> road = FindDrivingLine();
    const double here = road->ProjectFraction(car.body->Position());
    const Vec3 now = road->Evaluate(here).forward;
    const Vec3 then = road->Evaluate(here + ahead / road->Length()).forward;
    const float turn =
        std::remainder(std::atan2(then.x, then.z) - std::atan2(now.x, now.z), 2 * engine::kPi);
    return std::abs(turn) < least ? 0 : turn < 0 ? -1 : 1;
  }

  static void Press(int side, bool down) {
    if (side == 0) return;
    const Key key = side < 0 ? Key::Left : Key::Right;
    if (down) {
      Input::Get().Push(engine::KeyPressed{key});
    } else {
      Input::Get().Push(engine::KeyReleased{key});
    }
  }
};

// A desktop player keeps the up arrow down and holds the arrow of each bend from its entry to its
// exit; the car slides through the long ones for the higher praise.
TEST_F(DriftRaceTest, HoldingTheArrowsThroughTheBendsEarnsTheHugeAndTheInsaneDrift) {
  StartTheDriftRace();
  const Ref<VehicleController> car =
      engine::FindComponent<PlayerVehicleController>()->GetComponent<VehicleController>();
  Input::Get().Push(engine::KeyPressed{Key::Up});
  int held = 0;
  bool huge = false;
  bool insane = false;
  for (int frame = 0; frame < 60 * 140 && !(huge && insane); ++frame) {
    const int entering = BendAhead(*car, 30, 0.2f);
    const int stillIn = BendAhead(*car, 30, 0.03f);
    const int side = held == 0 ? entering : stillIn == held ? held : 0;
    if (side != held) {
      Press(held, false);
      Press(side, true);
      held = side;
    }
    RunFrames();
    if (frame % 10 != 0) continue;
    huge = huge || Label("Huge drift!").IsPresent();
    insane = insane || Label("Insane drift!").IsPresent();
  }
  EXPECT_TRUE(huge) << "three seconds of sliding in one drift";
  EXPECT_TRUE(insane) << "five seconds of sliding in one drift";
}

// Leaving a race against the bots drops the server link, which comes back by itself; when the
// servers have gone meanwhile, the menu says so once the link has had its time.
TEST_F(DriftRaceTest, BackFromTheBotsWithTheServersGoneTheMenuSaysSoOnceTheLinkHadItsTime) {
  const auto offlinePopups = [] { return engine::FindComponents<ConnectingPopup>().size(); };
  StartTheDriftRace();
  app::LocalServers::Get().Stop();
  Play("hold UI/InGame 160\nuntil Results/Panel/Next 60\nwait 2\ntap Results/Panel/Next");
  Play("until \"RACE!\" 20\nwait 1");
  EXPECT_EQ(offlinePopups(), 0U) << "not at once";
  Play("until \"Offline\" 5");
  EXPECT_EQ(offlinePopups(), 1U);
  EXPECT_NE(net::Network::ConnectionStatus(), net::NetworkConnectionStatus::Connected);
}

}  // namespace
}  // namespace game
