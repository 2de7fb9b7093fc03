/*
 * Exercises the local versions of the online and device services through the same Get() calls that
 * the game uses. The fixture supplies a data folder, a clock that moves by frames and a set of
 * faults. Tests change the faults while the services run, and the services heed the change without
 * a restart. Restart then shows what was really stored, as opposed to merely held in memory.
 */
#include <thread>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/platform.h"
#include "platform/services/local/local_sign_in.h"
#include "support/platform_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using StandInTest = test::PlatformTest;

TEST_F(StandInTest, RemoteSettingsFallBackOnTheirDefaults) {
  // The values come in other forms than they are asked for: 3.0 is read as the integer 3 and the
  // text 2.5 as a number, while x is no number and gives way to the default.
  WriteFile("settings.json",
            R"({"remote": {"On": true, "Count": 3.0, "Rate": "2.5", "Odd": "x"}})");
  Restart();
  const RemoteSettings& remote = RemoteSettings::Get();
  EXPECT_TRUE(remote.GetBool("On", false));
  EXPECT_EQ(remote.GetInt("Count", 1), 3);
  EXPECT_EQ(remote.GetFloat("Rate", 1), 2.5f);
  EXPECT_EQ(remote.GetInt("Odd", 7), 7);
  EXPECT_EQ(remote.GetString("Unset", "default"), "default");

  // The fault hides even settings that were read before, so Count falls from 3 to its default of
  // 1.
  faults.remoteSettings = true;
  EXPECT_EQ(remote.GetInt("Count", 1), 1);
}

TEST_F(StandInTest, AnAnalyticsSinkAnswersItsStartInALaterFrame) {
  std::vector<bool> answers;
  const auto start = [&](AnalyticsSink sink) {
    AnalyticsService::Get().Start(sink, "", [&](bool isUp) { answers.push_back(isUp); });
  };
  start(AnalyticsSink::App);
  // The answer must not come from within Start, so a caller can finish its own setup before the
  // callback runs.
  EXPECT_TRUE(answers.empty());
  RunFrames(1);
  faults.analytics = true;
  start(AnalyticsSink::Social);
  RunFrames(2);
  // A failed start is answered as well, with false, so nobody waits for it forever.
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
  EXPECT_FALSE(AnalyticsService::Get().IsStarted(AnalyticsSink::Social));
}

TEST_F(StandInTest, AnalyticsAreLinesOfJsonInABoundedFile) {
  AnalyticsService& analytics = AnalyticsService::Get();
  const Json filler = Json::Object({{"text", std::string(100'000, 'x')}});
  // 25 events of 100,000 characters come to about 2.5 MB, to put the size limit to work. The last
  // event must still be there afterwards.
  for (int i = 0; i < 25; ++i) analytics.Send(AnalyticsSink::Engine, {"Filler", filler});
  analytics.SetUserId(AnalyticsSink::App, "someone");
  // The line break in the value must be escaped in the file, since an event is one line; it comes
  // back whole when parsed.
  analytics.Send(AnalyticsSink::App, {"Last", Json::Object({{"param1", "a\nb"}})});

  const Json last = AnalyticsEvents().back();
  EXPECT_EQ(last["event"], "Last");
  EXPECT_EQ(last["parameters"]["param1"], "a\nb");
  EXPECT_EQ(last["user"], "someone");
  for (const auto& file : fs::directory_iterator(DataPath())) {
    EXPECT_LE(file.file_size(), LocalAnalytics::kMaxFileBytes) << file;
  }
}

TEST_F(StandInTest, KeysAreKeptFromOtherUsersAndAFailedStoreChangesNothing) {
  const engine::Bytes key{1, 2, 3};
  ASSERT_TRUE(KeyStorage::Get().Store("account", key));
  EXPECT_EQ(fs::status(DataPath() / "keys.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // Only the writing step fails. The old key must then stay both in memory, read at once, and on
  // disk, read after the restart.
  faults.file = [](FileStep step, std::string_view) { return step == FileStep::Write; };
  EXPECT_FALSE(KeyStorage::Get().Store("account", engine::Bytes{9}));
  EXPECT_EQ(KeyStorage::Get().Load("account"), key);
  Restart();
  EXPECT_EQ(KeyStorage::Get().Load("account"), key);

  // Deleting has to write the file too, so the fault is lifted first.
  faults = {};
  EXPECT_TRUE(KeyStorage::Get().Delete("account"));
  Restart();
  EXPECT_FALSE(KeyStorage::Get().Load("account"));
}

TEST_F(StandInTest, ASignInKeepsOnlyAHashOfThePasswordAndOutlastsARestart) {
  constexpr std::string_view kPassword = "p4ss word";
  // Answers within the call, so the user is already there when SignIn returns. It is not set again
  // after the restart: CurrentUser has to work from what was stored.
  LocalSignIn::Get().askForName = [&](auto, auto answer) {
    answer(SignInAnswer{"ada", std::string(kPassword)});
  };
  std::optional<SignedInUser> user;
  LocalSignIn::Get().SignIn(SignInProvider::Google,
                            [&](const std::optional<SignedInUser>& given, auto) { user = given; });
  ASSERT_TRUE(user);
  EXPECT_EQ(user->token, LocalSignIn::UserNamed("ada", kPassword).token);
  EXPECT_THAT(user->token, testing::Not(testing::HasSubstr("p4ss")));

  // The same name gives the same user whatever the password, and each password its own proof.
  const auto claim = [](std::string_view name, std::string_view password) {
    return LocalSignIn::ClaimOf(LocalSignIn::UserNamed(name, password).token).value();
  };
  // The id depends on the name alone. The credential depends on both: another password changes it,
  // and so does another name with the same password.
  EXPECT_EQ(claim("ada", "other").id, user->id);
  EXPECT_NE(claim("ada", "other").credential, claim("ada", kPassword).credential);
  EXPECT_NE(claim("bob", kPassword).credential, claim("ada", kPassword).credential);

  Restart();
  EXPECT_EQ(LocalSignIn::Get().CurrentUser(SignInProvider::Google)->token, user->token);
  // Looks through the whole folder, so the log and the preferences are searched for the password
  // as well.
  for (const auto& file : fs::directory_iterator(DataPath())) {
    EXPECT_THAT(ReadFile(file.path().filename().string()),
                testing::Not(testing::HasSubstr(kPassword)))
        << file;
  }
  LocalSignIn::Get().SignOut(SignInProvider::Google);
  EXPECT_FALSE(LocalSignIn::Get().CurrentUser(SignInProvider::Google));
  // An older run kept only the name, which proves nothing now.
  Preferences::Get().SetString("localSignInFacebook", "ada");
  EXPECT_FALSE(LocalSignIn::Get().CurrentUser(SignInProvider::Facebook));
}

/// Gives what an opener that answers at once reported.
std::optional<bool> OpenLink(LinkOpener& opener, const std::string& url) {
  // The callback writes to this local, so the helper suits only openers that answer before Open
  // returns. No answer shows as an empty optional, distinct from false.
  std::optional<bool> opened;
  opener.Open(url, [&](bool isOpen) { opened = isOpen; });
  return opened;
}

TEST_F(StandInTest, OnlyWebAndMailLinksOpenAndTheirQueriesAreNotLogged) {
  for (const char* url :
       {"https://example.org/terms", "HTTP://example.org", "mailto:help@example.org?body=secret"}) {
    EXPECT_EQ(OpenLink(LinkOpener::Get(), url), true);
    EXPECT_EQ(Platform::Get().links.LastOpened(), url);
  }
  // Besides other schemes and plain paths, these include a text that a program would take for an
  // option, a scheme that merely starts with http, and an address with a line break.
  for (const char* url : {"", "file:///etc/passwd", "-x", "/bin/sh", "httpx://a", "https://a\nb"}) {
    EXPECT_EQ(OpenLink(LinkOpener::Get(), url), false) << url;
  }
  // The address is logged up to its query, so the log shows where a link led without what it
  // carried.
  EXPECT_THAT(ReadFile("log.txt"), testing::HasSubstr("mailto:help@example.org"));
  EXPECT_THAT(ReadFile("log.txt"), testing::Not(testing::HasSubstr("secret")));
}

// The desktop's opener is played by a script that notes the address it was given, and ends as
// told: a browser that is missing makes the real one end in failure.
TEST_F(StandInTest, ALinkOpensOnlyWhenTheDesktopsOpenerSucceedsAndTakesTheAddressAsItIs) {
  const fs::path noted = DataPath() / "noted";
  const auto script = [&](std::string_view name, int status) {
    const fs::path file = DataPath() / name;
    // Printing with %s and no newline lets the noted file be compared with the address byte for
    // byte.
    WriteFile(std::string(name), fmt::format("#!/bin/sh\nprintf '%s' \"$1\" > '{}'\nexit {}\n",
                                             noted.string(), status));
    fs::permissions(file, fs::perms::owner_all);
    return file.string();
  };
  // Each part would create a file named oops if a shell ever read the address: after the
  // semicolon, in $( ) and in backquotes. ${IFS} stands in for a blank, which the address can't
  // hold.
  const std::string url =
      "https://example.org/a;touch${IFS}oops'$(touch${IFS}oops)'&b=`touch${IFS}oops`";
  // Each case gives the program, whether the link counts as opened, and whether the program ran at
  // all. The second runs and notes the address, but its exit status of 3 makes the answer false.
  const std::tuple<std::string, bool, bool> cases[] = {
      {script("opens", 0), true, true},
      {script("has-no-browser", 3), false, true},
      {(DataPath() / "missing").string(), false, false}};
  for (const auto& [program, opens, runs] : cases) {
    fs::remove(noted);
    LocalLinkOpener opener(true, faults, program);
    std::optional<bool> opened;
    opener.Open(url, [&](bool isOpen) { opened = isOpen; });
    // The program runs in real time, so the virtual clock is no help. 500 tries of 10 ms allow it
    // 5 s; with no answer by then, the optional stays empty and matches neither true nor false.
    for (int tries = 0; !opened && tries < 500; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      opener.Poll();
    }
    EXPECT_EQ(opened, opens) << program;
    EXPECT_EQ(fs::exists(noted), runs) << program;
    if (runs) EXPECT_EQ(ReadFile("noted"), url);
  }
  EXPECT_FALSE(fs::exists(DataPath() / "oops"));
  // A relative name would land in the working directory, so that is checked besides the data
  // folder.
  EXPECT_FALSE(fs::exists("oops"));
}

TEST_F(StandInTest, TheLoggedServicesWorkUntilToldToFail) {
  // Uses each service once and tells which of them logged its work. The recorder lives for one
  // call, so the second round can't find lines of the first.
  const auto useAll = [] {
    engine::log::Recorder log;
    NotificationService::Get().Schedule({.title = "Full"});
    ReviewService::Get().RequestReview();
    Haptics::Get().Play(HapticKind::Success);
    OpenLink(LinkOpener::Get(), "https://example.org");
    return std::array{log.Contains("\"Full\" scheduled"), log.Contains("Review"),
                      log.Contains("Success"), log.Contains("Opened")};
  };
  NotificationService::Get().Initialize({.id = "Default"});
  ReviewService::Get().Connect();
  EXPECT_THAT(useAll(), testing::Each(true));

  faults = {.notifications = true, .review = true, .haptics = true, .links = true};
  EXPECT_THAT(useAll(), testing::Each(false));
  // Connecting reports the fault by throwing, while the request for a review above just does
  // nothing.
  EXPECT_THROW(ReviewService::Get().Connect(), ReviewError);
  // The one from the first round; the notification refused in the second was not added.
  EXPECT_EQ(NotificationService::Get().Scheduled().size(), 1);
}

}  // namespace
}  // namespace platform
