/*
 * Spawns the online menu's pages and popups from their templates and looks for layout problems on
 * a range of screen shapes. `Show` puts the templates on a canvas of their own and lets them
 * settle, and `Problems` gathers what is wrong. Pages are checked as they stand, while popups are
 * opened one after another on a shared canvas. Each canvas or popup is cleared away before the
 * next check where one follows, so that it can't cover what comes after.
 */
#include "online/battle_pass/battle_pass.h"
#include "online/battle_pass/battle_pass_view.h"
#include "online/garage/customization_view.h"
#include "online/garage/paint_list.h"
#include "online/rewards/reward_view.h"
#include "support/interface_check.h"
#include "support/profile_test.h"

namespace game {
namespace {

/// Every screen of the pass, the challenges, the shop and the garage, on its own, on every
/// shape of screen.
class OnlineScreensTest : public test::ProfileTest {
 protected:
  /// What is wrong with the screen. The game goes on into the city beneath it meanwhile, whose own
  /// interface the online menu hides when it is there.
  static std::vector<std::string> Problems(SceneObject& root) {
    std::vector<std::string> problems = test::InterfaceProblemsOnAnyScreen(root);
    // Drops just the complaints about being covered by the city's interface; other kinds of
    // problem are still reported.
    std::erase_if(problems, [](const std::string& problem) {
      return problem.find("covered by UI(Clone)") != std::string::npos;
    });
    return problems;
  }

  // `children` is pasted into a JSON array, so it must be one or more objects parted by commas.
  // The canvas is persistent because the game moves on to the city while it is up.
  Ref<SceneObject> Show(const std::string& children) {
    const Ref<SceneObject> canvas =
        Spawn(R"({"name": "Canvas", "canvas": 0, "children": [)" + children + "]}");
    canvas->MakePersistent();
    RunFor(1);
    return canvas;
  }
};

TEST_F(OnlineScreensTest, EachPageFitsEveryScreen) {
  // A page that needs a popup, a view or a carousel comes with it on the same canvas, and `with`
  // points to it by name, as in `#RewardPopup`.
  for (const std::string page : {
           R"({"template": "online/pass/reward_popup"}, {"template": "online/pass/pass_view"},
              {"template": "online/pass/pass_page", "with": {"rewardPopup": "#RewardPopup",
                                                               "passView": "#BattlePassView:BattlePassView"}})",
           R"({"template": "online/rewards/reward_view"},
              {"template": "online/quests/quest_screen", "with": {"rewardView": "#RewardView"}})",
           R"({"template": "online/pass/reward_popup"},
              {"template": "online/shop/shop", "with": {"rewardPopup": "#RewardPopup"}})",
           R"({"name": "Showcase", "template": "online/garage/showcase"},
              {"template": "online/garage/garage", "with": {"carousel": "#Showcase:ComplexCarousel"}})",
       }) {
    const Ref<SceneObject> canvas = Show(page);
    EXPECT_THAT(Problems(*canvas), testing::IsEmpty()) << page;
    // The same names come back in later pages, so the old canvas goes, with two frames to spare,
    // before the next is spawned.
    canvas->Destroy();
    RunFrames(2);
  }
}

TEST_F(OnlineScreensTest, EachPopupFitsEveryScreenOnceOpen) {
  BattlePass::Current()->AddToInventory(Profile().Inventory, 150);
  const Ref<SceneObject> canvas = Show(R"(
    {"template": "online/rewards/reward_view"}, {"template": "online/pass/pass_view"},
    {"template": "online/garage/customization_view"}, {"template": "online/garage/paint_list"})");
  // Waits for the opening to end before it looks, then closes the popup and lets it fade, so that
  // it doesn't lie over the next one.
  const auto check = [&](Popup& popup) {
    RunFor(1);
    EXPECT_THAT(Problems(popup.Object()), testing::IsEmpty()) << popup.Object().Name();
    popup.Close();
    RunFor(0.5);
  };
  // The popups start inactive, so the search has to include inactive objects.
  const Ref<RewardView> rewards =
      canvas->GetComponentInChildren<RewardView>(engine::Inactive::Include);
  // This view has no `Open` call here: adding experience is what opens it.
  rewards->AddXP(Profile(), 300);
  check(*rewards);
  const Ref<BattlePassView> pass =
      canvas->GetComponentInChildren<BattlePassView>(engine::Inactive::Include);
  pass->Open();
  check(*pass);
  const Ref<CustomizationView> profile =
      canvas->GetComponentInChildren<CustomizationView>(engine::Inactive::Include);
  profile->Open();
  check(*profile);

  const Ref<PaintList> paints = canvas->GetComponentInChildren<PaintList>();
  paints->Open();
  RunFor(1);
  // The check starts from the parent, so it takes in what lies beside the list as well. The list
  // comes last and is left open.
  EXPECT_THAT(Problems(*paints->Object().Parent()), testing::IsEmpty());
}

}  // namespace
}  // namespace game
