/*
 * Checks how preferences reach their file and come back: typed values, one write for a frame's
 * changes, and care for damaged data. Values live in memory and are saved at the end of a frame,
 * on Save or around a restart. A file that can't be parsed is renamed before a new one takes its
 * place, and numbered names keep earlier ones.
 */
#include "platform/storage/preferences.h"

#include "support/platform_test.h"

namespace platform {
namespace {

using PreferencesTest = test::PlatformTest;

TEST_F(PreferencesTest, ValuesSurviveARestartAndKeepTheirKinds) {
  Preferences::Get().SetString("name", "Zoë \"Z\"");
  Preferences::Get().SetInt("bots", 3);
  Preferences::Get().SetFloat("volume", 0.1f);
  Preferences::Get().SetInt("gone", 1);
  Preferences::Get().Delete("gone");
  Restart();

  const Preferences& preferences = Preferences::Get();
  EXPECT_EQ(preferences.GetString("name"), "Zoë \"Z\"");
  EXPECT_EQ(preferences.GetInt("bots"), 3);
  EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
  EXPECT_FALSE(preferences.Has("gone"));
  // Values aren't converted between kinds: asking for the wrong one gives the default, as if the
  // key were missing.
  EXPECT_EQ(preferences.GetInt("name", -1), -1);
  EXPECT_EQ(preferences.GetString("bots", "none"), "none");
}

TEST_F(PreferencesTest, ChangesAreWrittenOnceAtTheEndOfTheirFrame) {
  int writes = 0;
  // Only counts; returning false lets each step go ahead.
  faults.file = [&](FileStep step, std::string_view) {
    writes += step == FileStep::Write;
    return false;
  };
  Preferences::Get().SetInt("a", 1);
  Preferences::Get().SetInt("b", 2);
  // The two later frames change nothing and so must not write again.
  RunFrames(3);
  EXPECT_EQ(writes, 1);
  EXPECT_THAT(ReadFile("prefs.json"), testing::HasSubstr("\"b\": 2"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
  // An empty file, one cut short, and valid JSON that isn't an object all count as damaged.
  for (const char* damage : {"", "{\"bots\": ", "[1]"}) {
    // The file is put in place while the platform is stopped, so that saving at the stop can't
    // overwrite it.
    Stop();
    WriteFile("prefs.json", damage);
    Start();
    EXPECT_FALSE(Preferences::Get().Has("bots"));
    Preferences::Get().SetInt("bots", 1);
    EXPECT_TRUE(Preferences::Get().Save());
  }
  // The first round took the name without a number, so the second and third got 2 and 3.
  EXPECT_EQ(ReadFile("prefs.json.damaged2"), "{\"bots\": ");
  EXPECT_EQ(ReadFile("prefs.json.damaged3"), "[1]");
}

TEST_F(PreferencesTest, AValueSetAsideKeepsItsKindAndNeverReplacesOneSetAsideBefore) {
  Preferences::Get().SetInt("profile", 42);
  EXPECT_EQ(Preferences::Get().SetAside("profile"), "profile.corrupt");
  Preferences::Get().SetFloat("profile", 0.5f);
  EXPECT_EQ(Preferences::Get().SetAside("profile"), "profile.corrupt2");
  Restart();
  EXPECT_FALSE(Preferences::Get().Has("profile"));
  EXPECT_EQ(Preferences::Get().GetInt("profile.corrupt"), 42);
  EXPECT_EQ(Preferences::Get().GetFloat("profile.corrupt2"), 0.5f);
}

TEST_F(PreferencesTest, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
  Stop();
  WriteFile("prefs.json", "garbage");
  // Just the first two renames fail. That covers the start and the Save below; the restart then
  // finds renaming possible again.
  int renamesToFail = 2;
  faults.file = [&](FileStep step, std::string_view) {
    return step == FileStep::Rename && renamesToFail-- > 0;
  };
  Start();
  Preferences::Get().SetInt("bots", 1);
  EXPECT_FALSE(Preferences::Get().Save());
  EXPECT_EQ(ReadFile("prefs.json"), "garbage");

  Restart();
  EXPECT_EQ(ReadFile("prefs.json.damaged"), "garbage");
  // The value was kept in memory while saving was refused, and reached the file once the garbage
  // had been moved away.
  EXPECT_EQ(Preferences::Get().GetInt("bots"), 1);
}

}  // namespace
}  // namespace platform
