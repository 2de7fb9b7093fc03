#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world/sprite_renderer.h"
#include "engine/ui/world/world_text.h"
#include "support/city_test.h"
#include "support/interface_check.h"
#include "tycoon/props/buildable_mission_item.h"
#include "tycoon_ui/missions/milestone.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"

namespace game {
namespace {

constexpr std::string_view kCity = Mission::kFirstCityScene;

/// A new player's first city, with its story as it comes.
class MissionsTest : public test::CityTest {
 protected:
  void SetUp() override {
    test::InCityTest::SetUp();
    RunUntil([] { return Missions().initializedForScene == kCity; });
    ClearTheScreen();
  }

  static MissionController& Missions() { return *MissionController::instance; }
  static std::string Active() { return Missions().ActiveMissionId(); }
  static double Gems() { return ThePlayer().GetCurrency(CurrencyType::Gems); }
  static bool Saved(std::string_view id) { return MissionController::IsComplete(id, kCity); }

  /// Opens the free shop, which completes the first mission.
  void OpenFreeShop() { Shop(DepartmentType::Refueling)->Touched(); }

  void WaitForMission(std::string_view id, double seconds = 15) {
    RunUntil([&] { return Active() == id; }, seconds);
  }
};

TEST_F(MissionsTest, ANewGameStartsWithTheFreeShopAndNothingComesBeforeTheBridge) {
  EXPECT_EQ(Active(), "openfirstshop");
  EXPECT_EQ(Missions().currentMissionIndex, 0);
  OpenFreeShop();
  WaitForMission("unlockbridge");
  RunFor(20);
  EXPECT_EQ(City().customerContainer->GetComponentsInChildren<Customer>().size(), 0u);

  // Once the camera has come, the arrow's tip points down at the hammer over the bridge's site
  // rather than at the far bank behind it.
  const Camera& camera = *Camera::Main();
  const Vec3 tip = camera.WorldToViewportPoint(
      Missions().currentMissionPointer->Find("Arrow")->Position() - Vec3(0, 2.25f, 0));
  const Vec3 hammer =
      camera.WorldToViewportPoint(FindObject("Bridge/Site/Marker/Hammer")->Position());
  EXPECT_NEAR(tip.x, hammer.x, 0.04);
  EXPECT_GT(tip.y, hammer.y);
  EXPECT_LT(tip.y - hammer.y, 0.05);

  // The finished step is told once to each analytics sink, attribution included.
  std::vector<std::string> sinks;
  for (const Json& line : AnalyticsEvents()) {
    if (line["event"] == "tutorial_complete" &&
        line["parameters"]["tutorial_step"] == "openfirstshop") {
      sinks.push_back(line["sink"].AsString());
    }
  }
  EXPECT_THAT(sinks, testing::UnorderedElementsAre("Social", "Engine", "Attribution", "App"));
}

TEST_F(MissionsTest, TheBannerAndTheMilestonesFitEveryScreen) {
  OpenFreeShop();
  WaitForMission("unlockbridge");
  Ui().DismissAll();
  Play("tap Banner/Milestones\nwait 0.3\nexpect \"Milestones\"\nexpect \"LOCKED\"");
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(*Ui().missionUI), testing::IsEmpty());
  Play("tap Banner/Milestones\nwait 0.3\nabsent \"LOCKED\"");
}

// The marker stands high over the bridge, and across the middle the buttons along the top reach
// far in: the camera brings the bridge low enough for the marker to stand clear of all of them.
TEST_F(MissionsTest, TheBridgesMarkerStandsClearOfTheButtonsOnEveryScreen) {
  OpenFreeShop();
  WaitForMission("unlockbridge");
  Ui().DismissAll();
  const Ref<SceneObject> arrow = Missions().currentMissionPointer->Find("Arrow");
  const float markerSize = arrow->GetComponent<engine::SpriteRenderer>()->size;
  std::vector<Ref<engine::UiRect>> buttons;
  for (const Ref<engine::Button>& button : Ui().baseUI->GetComponentsInChildren<engine::Button>()) {
    buttons.push_back(button->Object().GetComponent<engine::UiRect>());
  }
  test::OnEveryScreen(
      [&](const std::string& where) {
        RunFor(0.5);
        Play("tap \"Rebuild the bridge\"\nwait 0.5\ntap \"GO\"\nwait 4");
        const Ref<Camera> camera = Camera::Main();
        const float pixelsPerMetre = camera->ScreenSize().y / (2 * camera->orthographicSize);
        // Over one rise and fall of the marker.
        for (int look = 0; look < 6; ++look) {
          const Vec3 middle = camera->WorldToScreenPoint(arrow->Position());
          const engine::Rect marker =
              engine::Rect::Around({middle.x, middle.y}, Vec2(markerSize * pixelsPerMetre));
          for (const Ref<engine::UiRect>& button : buttons) {
            if (!button || !button->Object().IsActiveInHierarchy()) continue;
            EXPECT_FALSE(marker.Overlaps(button->ScreenRect()))
                << where << ": the marker lies under " << button->Object().Path();
          }
          RunFor(0.2);
        }
      },
      {{960, 1280}, {720, 1280}, {720, 1560}});
}

/// How the player answers the dialogue of a completed mission.
enum class Answer { Go, GoTwice, Escape, Nothing };

class MissionAnswerTest : public MissionsTest, public testing::WithParamInterface<Answer> {};

TEST_P(MissionAnswerTest, EachMissionPaysOnceHoweverItsDialogueIsAnswered) {
  OpenFreeShop();
  RunUntil([] { return Ui().IsPopupOpen(PopupType::CharacterDialogue); });
  LetPopupsSettle();
  switch (GetParam()) {
    case Answer::Go:
      Play("tap \"GO\"");
      break;
    case Answer::GoTwice:
      Play("tap \"GO\"\ntap \"GO\"");
      break;
    case Answer::Escape:
      Play("key Escape");
      break;
    case Answer::Nothing:
      break;
  }
  WaitForMission("unlockbridge");
  RunFor(15);
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(Active(), "unlockbridge");
  EXPECT_FALSE(Missions().completingMission);
}

INSTANTIATE_TEST_SUITE_P(Answers, MissionAnswerTest,
                         testing::Values(Answer::Go, Answer::GoTwice, Answer::Escape,
                                         Answer::Nothing));

class MissionRestartTest : public MissionsTest, public testing::WithParamInterface<double> {};

// From the tap until the next mission has started, a restart neither loses the reward nor pays
// it again.
TEST_P(MissionRestartTest, ARestartAtAnyStepPaysNothingTwice) {
  OpenFreeShop();
  RunFor(GetParam());
  RestartIntoCity();
  ClearTheScreen();
  WaitForMission("unlockbridge");
  RunFor(15);
  EXPECT_EQ(Gems(), 5);
  EXPECT_TRUE(Saved("openfirstshop"));
  EXPECT_FALSE(Saved("unlockbridge"));
}

INSTANTIATE_TEST_SUITE_P(Moments, MissionRestartTest, testing::Values(0.0, 0.3, 1.0, 2.5, 7.0));

TEST_F(MissionsTest, TheBridgeIsBuiltFiveSecondsAfterATapWhileItsMissionIsActive) {
  const auto bridge = FindObject("Bridge/Site")->GetComponent<BuildableMissionItem>();
  bridge->Touched();
  RunFor(6);
  EXPECT_FALSE(bridge->IsComplete());

  OpenFreeShop();
  WaitForMission("unlockbridge");
  bridge->Touched();
  RunFor(4.04);
  EXPECT_EQ(FindObject("Bridge/Site/Progress")->GetComponent<WorldText>()->GetText(), "80%");
  EXPECT_FALSE(FindObject("Bridge/Built"));
  RunFor(1.2);
  EXPECT_TRUE(FindObject("Bridge/Built"));
  EXPECT_TRUE(Saved("unlockbridge"));

  bridge->Touched();
  bridge->Touched();
  WaitForMission("selltobuildtires");
  RunFor(10);
  EXPECT_EQ(Gems(), 10);
  RunUntil([&] { return !City().customerContainer->GetComponentsInChildren<Customer>().empty(); });
}

// The tire shop is open before its mission comes: that mission is met as it becomes active, and
// the sales that follow must not finish it a second time.
TEST_F(MissionsTest, AMissionMetAsItBecomesActivePaysOnce) {
  OpenFreeShop();
  WaitForMission("unlockbridge");
  Missions().CompleteCurrentMission();
  WaitForMission("selltobuildtires");
  OpenDepartment(DepartmentType::Tires);
  const double gems = Gems();
  Missions().CompleteCurrentMission();
  WaitForMission("upgradeoil10", 30);
  for (int sale = 0; sale < 20; ++sale) Missions().AddProgress(1, MissionType::SellProducts);
  RunFor(20);
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_EQ(Active(), "upgradeoil10");
}

TEST_F(MissionsTest, ATargetLevelMissionReadsTheCityAsItBecomesActive) {
  for (const std::string_view id :
       {"openfirstshop", "unlockbridge", "selltobuildtires", "unlocktires"}) {
    SaveStore().SetDataBool(Mission::GetDataId(Mission::CompletedDataKey, id), true, kCity);
  }
  OpenDepartment(DepartmentType::Refueling);
  UpgradeProduct(Shop(DepartmentType::Refueling), 12);
  Missions().Initialize();
  Missions().InitializeMissions();
  RunFor(1);
  // Level 12 passes the target of 10, so the next mission follows without another upgrade.
  EXPECT_TRUE(Saved("upgradeoil10"));
  WaitForMission("upgrademanager10");
  EXPECT_EQ(Missions().ActiveMissionData()->progress, 1);
}

// An upgrade mission closes the screens as it pays, but not one that must be answered, such as the
// earnings of an absence, whose reward would be lost.
TEST_F(MissionsTest, AnUpgradeMissionSparesAPopupThatMustBeAnswered) {
  for (const std::string_view id :
       {"openfirstshop", "unlockbridge", "selltobuildtires", "unlocktires"}) {
    SaveStore().SetDataBool(Mission::GetDataId(Mission::CompletedDataKey, id), true, kCity);
  }
  Missions().Initialize();
  Missions().InitializeMissions();
  ASSERT_EQ(Active(), "upgradeoil10");
  Ui().Popup(PopupType::IdleCoins, {.disableBackButton = true});
  Ui().Popup(PopupType::Settings);
  Missions().CompleteCurrentMission();
  RunFor(1);
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::IdleCoins));
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::Settings));
}

// A mission that completes just before a race starts its successor only back in its city.
TEST_F(MissionsTest, TheNextMissionWaitsForItsCity) {
  OpenFreeShop();
  RunFor(1);
  Missions().NextMission();
  ASSERT_TRUE(Flow().LoadRacing("Empty"));
  RunFor(10);
  EXPECT_EQ(Active(), "openfirstshop");
  Flow().LoadLastCity();
  FinishLoading();
  WaitForMission("unlockbridge");
}

TEST_F(MissionsTest, AnOlderSaveKeptTheFirstCitysMissionsInTheGlobalScope) {
  const std::string completed = Mission::GetDataId(Mission::CompletedDataKey, "openfirstshop");
  const std::string progress = Mission::GetDataId(Mission::ProgressDataKey, "openfirstshop");
  SaveStore().SetDataBool(completed, true, kGlobal);
  SaveStore().SetDataDouble(progress, 1, kGlobal);
  SaveStore().SetDataDouble(Mission::GetDataId(Mission::ProgressDataKey, "unlockbridge"), 1,
                            kGlobal);
  EXPECT_TRUE(Saved("openfirstshop"));

  Missions().Initialize();
  Missions().InitializeMissions();
  EXPECT_EQ(SaveStore().GetData(completed, kCity), "True");
  EXPECT_EQ(SaveStore().GetData(progress, kCity), "1");
  // Progress alone is not moved, and does not count.
  EXPECT_EQ(
      SaveStore().GetData(Mission::GetDataId(Mission::ProgressDataKey, "unlockbridge"), kCity), "");
  EXPECT_EQ(Active(), "unlockbridge");
  RunFor(10);
  EXPECT_EQ(Gems(), 0);
}

TEST_F(MissionsTest, AnUnlockerShowsItsObjectsOnceItsMissionIsCompleteOrOfAnotherCity) {
  Spawn(R"({"name": "Ours", "components": [{"type": "MissionUnlocker",
             "missionToComplete": "missions/QTV_Tycoon1v2/openfirstshop", "objects": ["./Prize"]}],
            "children": [{"name": "Prize"}]})");
  Spawn(R"({"name": "Theirs", "components": [{"type": "MissionUnlocker", "objects": ["./Prize"],
             "missionToComplete": {"type": "MissionData", "id": "elsewhere", "sceneId": "Elsewhere",
                                   "missionType": "SellProducts", "titleLocalized": "Missions/FirstRace"}}],
            "children": [{"name": "Prize"}]})");
  RunFrames();
  EXPECT_FALSE(FindObject("Ours/Prize"));
  EXPECT_TRUE(FindObject("Theirs/Prize"));
  OpenFreeShop();
  RunFor(1);
  EXPECT_TRUE(FindObject("Ours/Prize"));
}

TEST_F(MissionsTest, TheMilestonesCountTheirCompletedMissions) {
  OpenFreeShop();
  WaitForMission("unlockbridge");
  const std::shared_ptr<Milestone>& first = Missions().milestones.front();
  EXPECT_FALSE(first->IsComplete());
  for (const std::shared_ptr<Milestone>& milestone : Missions().milestones) {
    for (const auto& mission : milestone->missions) {
      SaveStore().SetDataBool(mission->GetDataId(Mission::CompletedDataKey), true, kCity);
    }
  }
  first->CheckStatus();
  EXPECT_TRUE(first->IsComplete());
  // Only the active one pays; the search for the next passes those that are done, tick by tick.
  Missions().AddProgress(0, MissionType::UnlockBridge);
  RunUntil([] { return !Missions().GetCurrentMission(); }, 300);
  EXPECT_EQ(Gems(), 10);
  EXPECT_FALSE(Missions().currentMissionPointer->IsActive());
}

}  // namespace
}  // namespace game
