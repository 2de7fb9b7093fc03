/*
 * Checks that settings.json overrides the built-in values, and that a mistake in it stops the
 * start with a message naming the culprit. The file is read at the start, so each change is
 * followed by Restart or Start.
 */
#include "platform/storage/settings.h"

#include "support/platform_test.h"

namespace platform {
namespace {

using SettingsTest = test::PlatformTest;
using testing::HasSubstr;

TEST_F(SettingsTest, TheFileOverridesWhatIsBuiltIn) {
  EXPECT_FALSE(Settings::Get().IsDebug());
  EXPECT_EQ(Settings::Get().Key("salt", "built in"), "built in");

  // The file may hold comments, which plain JSON does not allow.
  WriteFile("settings.json", R"({"debug": true, // for now
                                 "addresses": {"relay": "example.org:9"}, "keys": {"salt": "00"}})");
  Restart();
  EXPECT_TRUE(Settings::Get().IsDebug());
  EXPECT_EQ(Settings::Get().Address("relay"), "example.org:9");
  EXPECT_EQ(Settings::Get().Key("salt", "built in"), "00");
}

TEST_F(SettingsTest, AMistakeStopsTheStartAndIsNamed) {
  // A misspelt name is refused rather than ignored, since its setting would otherwise silently
  // have no effect.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"debug": "yes"})", "\"debug\" must be true or false"},
      {R"({"adresses": {}})", "\"adresses\" is unknown"},
      {R"({"keys": {"salt": 5}})", "\"salt\" must be a text"},
      {R"({"remote": []})", "\"remote\" must be an object"},
      {"[]", "settings.json"},
      {"{", "settings.json"},
  };
  Stop();
  for (const auto& [text, complaint] : cases) {
    WriteFile("settings.json", text);
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<SettingsError>(HasSubstr(complaint)));
    // A refused file stays as it was, for its owner to correct.
    EXPECT_EQ(ReadFile("settings.json"), text);
  }
}

}  // namespace
}  // namespace platform
