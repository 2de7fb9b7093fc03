/*
 * Saves are written, broken and loaded again to find out which one survives. The hook faults.file
 * is asked at each file step and makes that step fail by returning true. Most tests follow one
 * path: SaveMark stores a number, a fault or damage strikes, the game stops and starts, and Mark
 * tells which save was loaded. The save has a backup beside it, and a damaged file is set aside
 * under another name.
 */
#include "framework/statistics/stats_manager.h"
#include "support/framework_test.h"

namespace game {
namespace {

using platform::FileStep;

constexpr std::string_view kCitiesCompleted = "CitiesCompleted";

class SaveTest : public test::FrameworkTest {
 protected:
  // The mark lives in memory as well, so it says something about the files only after a new start.
  static void SaveMark(int mark) {
    SaveStore().SetDataInt("Mark", mark, kGlobal);
    SaveStore().SaveGame();
  }
  static int Mark() { return SaveStore().GetDataInt("Mark", kGlobal); }

  /// The faults are reported as errors about the save's files, which the game survives.
  void ExpectOnlySaveFileErrors() {
    using testing::HasSubstr;
    // An empty list passes too: this limits which errors may occur and does not ask for one.
    EXPECT_THAT(TakeEngineErrors(),
                testing::Each(testing::AnyOf(HasSubstr("SaveData.json"), HasSubstr("backup"),
                                             HasSubstr("cloud save"))));
  }

  /// Ends the run as a power cut would: nothing more reaches the disk.
  void Crash() {
    // The fault must be in place before the stop, which may save, and be lifted before the next
    // start. Lifting it also clears the fault a test has set.
    faults.file = [](FileStep, std::string_view) { return true; };
    Stop();
    faults = {};
  }

  void Boot() override {
    FrameworkTest::Boot();
    world->RunFrame();
  }

  static void CompleteCities(int count) {
    StatsManager::instance->UpdateStat(StatId::CitiesCompleted, CarStatSubStatId::None,
                                       CumulativeStat(StatId::CitiesCompleted, count));
  }
  // The statistic must exist already, as the result of the search is used unchecked.
  static float CitiesCompleted() {
    return StatsManager::instance->playerStats.Find(kCitiesCompleted)->amount;
  }
};

// This needs no running game: the record goes to text and back. Quotes and a non-ASCII letter test
// the escaping, and 1e300 / 3 and 0.1 + 0.2 come back equal only if every digit of a double is
// kept.
TEST(GameStateTest, EverySavedFieldSurvivesTheTextAndOldRecordsArePadded) {
  GameState state;
  state.initialized = true;
  state.player = {.dataVersionNumber = 2,
                  .initialized = true,
                  .sessionStarted = true,
                  .sessionsPlayed = 3,
                  .timePlayed = 0.1f,
                  .phase = 4,
                  .hasRated = true,
                  .carCustomizations = {{"Rare-red", "bull", 2, 5}},
                  .activeCustomizations = {},
                  .unlockedCars = {"bull"},
                  .purchasedIAPs = {"gems"},
                  .dailyCarModPurchased = "x"};
  state.compressedStatistics = "AAAA";
  state.data["global"]["Player-Nick"] = "Zoë \"Z\"";
  state.unitData["City-Tires"]["cash"] = 1e300 / 3;
  state.CheckCurrency("City")[0] = 0.1 + 0.2;
  EXPECT_EQ(GameState::FromText(state.ToText()), state);

  const auto old =
      GameState::FromText(R"({"gameState": {"player": {}, "currencies": {"global": [0, 7]}}})");
  // Two balances are filled up with zeros to the six of today.
  EXPECT_EQ(old->currencies.at("global"), (std::vector<double>{0, 7, 0, 0, 0, 0}));
}

TEST_F(SaveTest, AFailureAtAnyStepLeavesTheLastOrThePreviousSave) {
  // Two files with five steps each make ten rounds. A round saves one mark cleanly and the next
  // one under the fault: in the first, 1 is saved and 2 fails, so 1 is expected.
  int mark = 0;
  for (const std::string_view file : {SaveFile::kName, SaveFile::kBackupName}) {
    for (const FileStep step : {FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Rename,
                                FileStep::SyncFolder}) {
      SCOPED_TRACE(fmt::format("{} of {}", EnumName(step), file));
      SaveMark(++mark);
      faults.file = [=](FileStep now, std::string_view name) {
        return now == step && name == file;
      };
      SaveMark(++mark);
      Crash();
      // Whatever step failed, the backup must still be a complete record.
      EXPECT_TRUE(GameState::FromText(ReadFile(SaveFile::kBackupName)));
      Start();
      // The rename puts the new save in place, so for the main file just a failure after it, in
      // SyncFolder, still gives the new mark. Trouble with the backup does not hold back the main
      // file.
      const bool reachedTheFile = file != SaveFile::kName || step == FileStep::SyncFolder;
      EXPECT_EQ(Mark(), reachedTheFile ? mark : mark - 1);
    }
  }
  ExpectOnlySaveFileErrors();
}

TEST_F(SaveTest, AFullDiskCostsNoSaveAndSavingGoesOnWhenThereIsRoom) {
  SaveMark(1);
  const std::string before = ReadFile(SaveFile::kName);
  faults.file = [](FileStep step, std::string_view) { return step == FileStep::Write; };
  SaveMark(2);
  // After a save both files hold the same text, so one copy serves for both comparisons.
  EXPECT_EQ(ReadFile(SaveFile::kName), before);
  EXPECT_EQ(ReadFile(SaveFile::kBackupName), before);
  faults = {};
  // Mark 2 was still in memory; with room on the disk again, the restart brings it to the file.
  Restart();
  EXPECT_EQ(Mark(), 2);
  ExpectOnlySaveFileErrors();
}

TEST_F(SaveTest, ADamagedFileIsKeptAndTheOtherOneServes) {
  SaveMark(7);
  const std::string whole = ReadFile(SaveFile::kName);
  // Cut in half, empty, not text at all, and well-formed JSON with a wrong type in it.
  for (const std::string& damage :
       {whole.substr(0, whole.size() / 2), std::string(), std::string("\xFF\x01junk"),
        std::string(R"({"gameState": {"player": {"phase": "x"}}})")}) {
    for (const bool isBackupDamagedToo : {false, true}) {
      // Stopping as a crash keeps the running game from writing over the files that are prepared
      // next.
      Crash();
      WriteFile(SaveFile::kName, damage);
      WriteFile(SaveFile::kBackupName, isBackupDamagedToo ? damage : whole);
      Start();
      // With both files damaged the game starts afresh, where the mark is 0.
      EXPECT_EQ(Mark(), isBackupDamagedToo ? 0 : 7);
      SaveMark(8);
      EXPECT_EQ(ReadFile("SaveData.json.damaged"), damage);
      // Removing the copy proves that it was there and clears the way for the next round. The
      // backup leaves a copy only when it was damaged itself.
      EXPECT_TRUE(std::filesystem::remove(DataPath() / "SaveData.json.damaged"));
      EXPECT_EQ(std::filesystem::remove(DataPath() / "SaveData.json.bak.damaged"),
                isBackupDamagedToo);
    }
  }
  ExpectOnlySaveFileErrors();
}

TEST_F(SaveTest, ABalanceBelowZeroReadsAsZeroAndTheSaveAsFoundIsKept) {
  SaveMark(7);
  // The record is changed while the game is stopped, so nothing overwrites it before the start.
  Stop();
  GameState state = *GameState::FromText(ReadFile(SaveFile::kName));
  state.CheckCurrency("QTV_Tycoon1v2")[size_t(CurrencyType::Cash)] = -1e308;
  state.CheckCurrency(kGlobal)[size_t(CurrencyType::Gems)] = -0.5;
  state.CheckCurrency(kGlobal)[size_t(CurrencyType::RacingPoints)] = 12;
  const std::string found = state.ToText();
  WriteFile(SaveFile::kName, found);
  Start();
  EXPECT_EQ(SaveStore().gameState.CheckCurrency("QTV_Tycoon1v2")[size_t(CurrencyType::Cash)], 0);
  // Just the negative entries are set to 0; the 12 racing points stay.
  EXPECT_EQ(SaveStore().gameState.CheckCurrency(kGlobal), (std::vector<double>{0, 0, 12, 0, 0, 0}));
  EXPECT_EQ(Mark(), 7);
  EXPECT_THAT(TakeEngineErrors(),
              testing::ElementsAre(testing::HasSubstr("Cash of QTV_Tycoon1v2 was -1"),
                                   testing::HasSubstr("Gems of global was -0.5")));
  // The file as it was found is kept, since correcting the balances loses what they were.
  EXPECT_EQ(ReadFile("SaveData.json.damaged"), found);
  SaveMark(8);
  Restart();
  EXPECT_EQ(Mark(), 8);
  // The corrected save loads without complaint, so no second copy is made.
  EXPECT_FALSE(std::filesystem::exists(DataPath() / "SaveData.json.damaged2"));
}

TEST_F(SaveTest, ChangesSavedAsOneReachTheFileTogetherOrNotAtAll) {
  int writes = 0;
  faults.file = [&writes](FileStep step, std::string_view name) {
    // A rename to the save's name is the moment a save takes effect, so counting these counts the
    // saves. Returning false lets each step go ahead.
    writes += step == FileStep::Rename && name == SaveFile::kName;
    return false;
  };
  EXPECT_TRUE(SaveStore().SaveAsOne([] {
    // Each SaveMark asks for a save of its own; inside SaveAsOne these wait and become one write.
    SaveMark(1);
    SaveMark(2);
  }));
  EXPECT_EQ(writes, 1);

  // A change that fails halfway is undone, and nothing of it is written.
  const auto failHalfway = [] {
    SaveMark(3);
    throw std::runtime_error("halfway");
  };
  EXPECT_THROW(SaveStore().SaveAsOne(failHalfway), std::runtime_error);
  // The exception is passed on, but the mark in memory is back at 2 first.
  EXPECT_EQ(Mark(), 2);
  EXPECT_EQ(writes, 1);

  faults.file = [](FileStep step, std::string_view) { return step == FileStep::Write; };
  EXPECT_FALSE(SaveStore().SaveAsOne([] { SaveMark(4); }));
  // A normal stop might still save the 4, so the run ends as a crash.
  Crash();
  Start();
  EXPECT_EQ(Mark(), 2);
  ExpectOnlySaveFileErrors();
}

TEST_F(SaveTest, ADamagedBackupDoesNotMatterWhileTheSaveLoads) {
  SaveMark(7);
  Crash();
  WriteFile(SaveFile::kBackupName, "junk");
  Start();
  EXPECT_EQ(Mark(), 7);
  ExpectOnlySaveFileErrors();
}

TEST_F(SaveTest, ASaveThatCanBeNeitherReadNorMovedIsNotOverwritten) {
  SaveMark(7);
  Stop();
  const std::string before = ReadFile(SaveFile::kName);
  // Reading recovers after the start while renaming goes on failing. The session began without the
  // old save, so its own must not take that file's place.
  bool isReadable = false;
  faults.file = [&](FileStep step, std::string_view name) {
    return name == SaveFile::kName &&
           (step == FileStep::Rename || (step == FileStep::Read && !isReadable));
  };
  Start();
  isReadable = true;
  SaveMark(8);
  EXPECT_EQ(ReadFile(SaveFile::kName), before);
  Crash();
  ExpectOnlySaveFileErrors();
}

TEST_F(SaveTest, AnOldRecordIsUpgradedOnceAndItsUnscopedValuesAreFound) {
  GameState old = ConsentedRecord();
  old.player.dataVersionNumber = 0;
  old.compressedStatistics = "of the old layout";
  old.data["QTV_Tycoon1"]["TrackLevel"] = "4";
  Crash();
  WriteFile(SaveFile::kName, old.ToText());
  Start();
  // The second start loads the record that the first one upgraded, so what is checked below has
  // also been through a save.
  Restart();
  EXPECT_EQ(SaveStore().gameState.player.carCustomizations.back(),
            (CarCustomizationData{"Epic-galactic", "stinger", 1, 2}));
  // Stored under the old city name, the value is found under the present one.
  EXPECT_EQ(SaveStore().GetDataInt(DataType::TrackLevel, "QTV_Tycoon1v2"), 4);
  // A value that is no bool is an error and does not read as false.
  EXPECT_THROW(SaveStore().GetDataBool(DataType::TrackLevel, kGlobal), SaveFormatError);
  ExpectOnlySaveFileErrors();
}

TEST_F(SaveTest, ASaveBeforeConsentKeepsTheLoadedStatistics) {
  CompleteCities(3);
  SaveStore().SetData(DataType::GDPRDate, "0", kGlobal);
  // This session waits at the question. The restart after it must carry the 3 through, though play
  // never began.
  Restart();
  SaveStore().SetData(DataType::GDPRDate, "1", kGlobal);
  Restart();
  EXPECT_EQ(CitiesCompleted(), 3);
}

TEST_F(SaveTest, TheCloudIsPushedToAtMostEveryThirtySeconds) {
  int pushes = 0;
  const Subscription counter = GameStateController::OnCloudSaveDue.Subscribe([&] { ++pushes; });
  SaveStore().SaveGame();
  SaveStore().SetCloudSaveAvailable();
  // The seconds add up: at 0 there has been one push, at 10 still one, and at 30 the second is
  // due.
  for (const auto& [seconds, expected] : {std::pair(0, 1), {10, 1}, {20, 2}}) {
    clock.Advance(TimeSpan::FromSeconds(seconds));
    SaveStore().SaveGame();
    EXPECT_EQ(pushes, expected);
  }
}

TEST_F(SaveTest, OnlyALongerPlayedCloudSaveReplacesThisOneAndNothingOfThisOneReachesIt) {
  CompleteCities(5);
  SaveMark(1);
  GameState cloud = SavedRecord();
  // A decoy: the time that counts is the player's own field, so this record does not pass for
  // longer played.
  cloud.data["global"]["Player-TimePlayed"] = "300";
  EnterCity();
  CompleteCities(1);
  SaveMark(2);
  // Time is played here after the cloud record was taken, which makes this game the longer one.
  RunFor(3);
  const log::Recorder logged;

  SaveStore().OverrideSaveFileWithString(cloud.ToText());
  SaveStore().OverrideSaveFileWithString("junk");
  RunFor(1);
  EXPECT_EQ(Mark(), 2);
  EXPECT_TRUE(logged.Contains("The cloud save could not be read"));

  cloud.player.timePlayed = 300;
  SaveStore().OverrideSaveFileWithString(cloud.ToText());
  // From here on the old session is on its way out: neither the mark nor the unit may reach the
  // record that has just replaced its own.
  SaveMark(3);
  SaveStore().SetUnitData("Stale", {});
  EXPECT_EQ(SavedRecord(), cloud);
  // The game restarts by itself in this time and comes up at the splash with the cloud's mark,
  // statistics and time.
  RunFor(1);
  EXPECT_EQ(Mark(), 1);
  EXPECT_EQ(CitiesCompleted(), 5);
  EXPECT_FALSE(SaveStore().GetUnitData("Stale"));
  EXPECT_NEAR(ThePlayer().GetPlayer().timePlayed, 300, 1);
  EXPECT_EQ(Flow().currentGameMode, GameController::Mode::Splash);
  EXPECT_FALSE(logged.Contains(ThePlayer().GetGUID()));
  ExpectOnlySaveFileErrors();
}

TEST_F(SaveTest, ACloudSaveThatArrivesDuringALoadTakesOverOnceTheLoadIsDone) {
  SaveMark(1);
  GameState cloud = SavedRecord();
  cloud.player.timePlayed = 300;
  SaveMark(2);

  SaveStore().OverrideSaveFileWithString(cloud.ToText());
  // The load begins while the takeover is still pending. It has to finish first, and the city it
  // brought must not stay loaded.
  RunFor(0.45);
  Flow().LoadGame();
  RunUntil([] { return !Flow().IsLoadingLevel() && Flow().currentLevel == "Splash"; });
  EXPECT_EQ(Mark(), 1);
  EXPECT_EQ(Flow().currentGameMode, GameController::Mode::Splash);
  EXPECT_FALSE(GameController::IsSceneLoaded("QTV_Tycoon1v2"));
}

}  // namespace
}  // namespace game
