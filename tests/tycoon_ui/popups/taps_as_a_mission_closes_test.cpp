#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "services/shop/iap_ui.h"
#include "support/game_test.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// The Oil Shop's screen open on its first upgrade mission, with the cash for all of it, from a new
/// game by taps; the shop offers have been due since the Tire Shop was bought.
class TapsAsAMissionClosesTest : public test::GameTest, public testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Play(R"(include parts/into_city.play
include parts/over_the_bridge.play
until "Sell 10 oil changes" 20
call MissionController.CompleteCurrentMission
until "Mission complete!*" 10
wait 0.5
tap "GO"
until "That's enough for the Tire Shop*"
wait 0.5
tap "GO"
wait 2
tap "250"
until "Mission complete!*" 5
wait 0.5
tap "GO"
until "Tap the Oil Shop and upgrade*" 20
wait 0.5
tap "GO"
call GameController.DebugAddCurrency 5000
wheel -8
wait 1
tap Departments/Refueling
until DepartmentUpgrade
wait 0.5)");
    upgrade = test::Target("Product/Line/Offer/Unlocked/Buy").TapPoint();
  }

  /// As fast as the player taps: the seconds between taps are the test's parameter.
  void TapUpgrade(int times) {
    for (int i = 0; i < times; ++i) {
      engine::Input::Get().Push(engine::PointerPressed{upgrade});
      RunFrames(2);
      engine::Input::Get().Push(engine::PointerReleased{upgrade});
      RunFor(GetParam());
    }
  }

  static bool IsOpen(PopupType type) { return UIController::instance->IsPopupOpen(type); }

  engine::Vec2 upgrade;
};

// Nine upgrades meet the mission, which shuts the shop's screen under the player's finger and puts
// the manager's line up. The taps that go on coming where Upgrade was neither take the line away
// nor press what lies under it, here the Finance Manager's offer on the side of the screen: nothing
// opens that could be bought. Once the finger has paused, a tap there puts the line away again.
TEST_P(TapsAsAMissionClosesTest, TapsMeantForUpgradeOpenNothingOnceTheScreenIsGone) {
  TapUpgrade(9);
  ASSERT_TRUE(IsOpen(PopupType::CharacterDialogue) || IsOpen(PopupType::DepartmentUpgrade));
  TapUpgrade(12);
  EXPECT_FALSE(IsOpen(PopupType::DepartmentUpgrade));
  EXPECT_TRUE(IsOpen(PopupType::CharacterDialogue)) << "the line was taken away unread";
  EXPECT_FALSE(IsOpen(PopupType::PopupOffer));
  EXPECT_FALSE(engine::FindComponent<TestPurchaseSheet>());
  EXPECT_FALSE(GarageController::FinanceManagerActive());

  // The next mission's own line may follow at once.
  RunFor(1);
  TapUpgrade(1);
  Play("wait 1\nabsent \"Mission complete!*\"");
}

// Six taps a second, and a slower player's two.
INSTANTIATE_TEST_SUITE_P(Rhythms, TapsAsAMissionClosesTest, testing::Values(0.13, 0.5));

}  // namespace
}  // namespace game
