/*
 * The flow between splash, city and race is run through loads, restarts and launch options. A load
 * is asked for first and completed by FinishLoading; what is asked for in between has to be
 * refused. Tests that change how the game starts stop it, set the launch options and then start it
 * again, and expected errors are taken out at the end.
 */
#include "engine/render/graphics.h"
#include "platform/services/notification_service.h"
#include "support/framework_test.h"

namespace game {
namespace {

using Mode = GameController::Mode;

class GameControllerTest : public test::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // A race track needs no content here, just a scene that can be found by name.
    AddFile("scenes/Oval", R"({"children": []})");
  }
};

TEST_F(GameControllerTest, OneLevelIsLoadedAtATimeAndARaceReturnsToItsCity) {
  EnterCity();
  const std::string city = Flow().currentLevel;
  Flow().LoadRacing("Oval");
  FinishLoading();
  EXPECT_EQ(Flow().currentGameMode, Mode::Racing);
  EXPECT_EQ(Scenes::Active().Name(), "Oval");
  // The race leaves neither the city nor the splash loaded behind it.
  EXPECT_FALSE(GameController::IsSceneLoaded(city) || GameController::IsSceneLoaded("Splash"));

  Flow().LoadLastCity();
  FinishLoading();
  EXPECT_EQ(Flow().currentGameMode, Mode::Tycoon);
  EXPECT_EQ(Scenes::Active().Name(), city);
}

TEST_F(GameControllerTest, ARefusedLoadChangesNothing) {
  int starts = 0;
  const Subscription counter = GameController::OnLevelLoadingStarted.Subscribe([&] { ++starts; });
  Flow().LoadGame();
  // The first load is still running, so this one is refused without an error.
  EXPECT_FALSE(Flow().LoadRacing("Oval"));
  FinishLoading();
  // An unknown scene is refused too, this time with an error, and before the start of a load is
  // announced: the count stays at 1.
  EXPECT_FALSE(Flow().LoadRacing("Nowhere"));
  RunFrames(10);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Flow().currentGameMode, Mode::Tycoon);
  EXPECT_TRUE(GameController::IsSceneLoaded("QTV_Tycoon1v2"));
  EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre("There is no scene named Nowhere"));
}

TEST_F(GameControllerTest, TheTickFollowsScaledTime) {
  int ticks = 0;
  const Subscription counter = GameController::OnTickEvent.Subscribe([&] { ++ticks; });
  // One tick a second; the extra 0.1 keeps the third one clear of the edge.
  RunFor(3.1);
  EXPECT_EQ(ticks, 3);
  Flow().PauseGame();
  RunFor(3);
  EXPECT_EQ(ticks, 3);
}

TEST_F(GameControllerTest, StartingUpAgainLeavesOneReminderADayAhead) {
  // Moving the clock tells the two reminders apart: one left from the first start would be due ten
  // minutes too early.
  clock.Advance(TimeSpan::FromMinutes(10));
  Flow().Restart();
  const auto scheduled = platform::NotificationService::Get().Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].deliveryTime, clock.Now() + TimeSpan::FromHours(24));
}

TEST_F(GameControllerTest, TheSavedQualityIsKeptAndANewPlayerGetsTheMiddleOne) {
  using engine::Quality;
  // The -1 would come back if nothing had been set, so this also shows that a new player gets a
  // stored value. Level 1 stands for High and 2 for Ultra.
  EXPECT_EQ(ThePlayer().GetSettingInt(SettingType::QualityLevel, -1), 1);
  EXPECT_EQ(engine::Graphics::Get().quality, Quality::High);

  ThePlayer().SetSettingInt(SettingType::QualityLevel, 2);
  // Saved before the restart, since the setting must come from the file afterwards.
  SaveStore().SaveGame();
  RestartGame();
  EXPECT_EQ(ThePlayer().GetSettingInt(SettingType::QualityLevel, -1), 2);
  EXPECT_EQ(engine::Graphics::Get().quality, Quality::Ultra);
}

TEST_F(GameControllerTest, TheMatchServerAsksNothingAndSavesNothing) {
  Stop();
  // Both files go after the stop, so that anything the match server writes would show.
  std::filesystem::remove(DataPath() / SaveFile::kName);
  std::filesystem::remove(DataPath() / SaveFile::kBackupName);
  launch.driver = app::Driver::Batch;
  RestartGame();
  EXPECT_EQ(Flow().currentGameMode, Mode::Racing);
  EXPECT_EQ(Flow().currentLevel, "Empty");
  Stop();
  // Read after the stop, so a save made on leaving would be noticed as well.
  EXPECT_EQ(ReadFile(SaveFile::kName), "");
  // Started without a track, the server says so and leaves.
  EXPECT_THAT(TakeEngineErrors(),
              testing::ElementsAre("Don't have the requested scene () to load, going to exit."));
}

TEST_F(GameControllerTest, AMatchServerAskedForAModeThatTheTrackCannotHoldLeaves) {
  Stop();
  launch.driver = app::Driver::Batch;
  launch.arguments = {"-batchmode", "-gameMode=4", "-level=Racing_SunnyHills"};
  RestartGame();
  // The server leaves by itself: the test waits for its wish to quit and then looks for the
  // reason.
  RunUntil([&] { return WantsToQuit(); });
  EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre("There is no mode of type Elimination"));
}

}  // namespace
}  // namespace game
