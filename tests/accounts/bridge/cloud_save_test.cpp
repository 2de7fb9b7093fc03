/*
 * Plays one player on two devices against one account server and checks which save wins when the
 * local one meets the account's copy. A test usually signs in, sets play time and gems with Play,
 * uploads with PushNow, then moves on with MoveToSecondDevice and signs in again. The helpers
 * drive the real settings screen and wait on AccountSystem's events, so a step ends when its
 * answer arrives. Play time decides the winner, and the gems show which save is in use. The last
 * tests make the server fail or answer nonsense and expect both copies to stay as they were.
 */
#include <atomic>
#include <filesystem>
#include <fstream>

#include "accounts/bridge/account_system_controller.h"
#include "accounts/library/account_system.h"
#include "app/local_servers.h"
#include "app/server_settings.h"
#include "backend/http/http_server.h"
#include "framework/player/currency.h"
#include "net/wire/account_protocol.h"
#include "platform/storage/settings.h"
#include "support/in_city_test.h"
#include "support/interface_check.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using kestrova::AccountSystem;
using testing::HasSubstr;
using testing::Not;

// Reads in binary so that the bytes are searched exactly as they lie on disk. A file that cannot
// be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  // The search goes on one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

/// Two devices of one player, which share the account server.
class CloudSaveTest : public test::InCityTest {
 protected:
  static AccountSystemController& Bridge() { return *AccountSystemController::instance; }
  static AccountSystem& Accounts() { return *AccountSystem::Instance; }

  /// Signs in with Google from the settings, as a player would, and waits for the account's copy.
  void SignInAs(const std::string& name, const std::string& password = "secret") {
    bool read = false;
    // Subscribed before anything is typed, so that an answer arriving during the last taps is not
    // missed.
    const Subscription watch = AccountSystem::OnPrivateDataRead.Subscribe([&] { read = true; });
    TypeSignIn(name, password);
    RunUntil([&] { return read; });
    CloseSettings();
  }

  /// Gives the error that the sign-in failed with.
  std::string FailToSignInAs(const std::string& name, const std::string& password) {
    std::optional<std::string> failure;
    const Subscription watch = AccountSystem::OnLogInFailed.Subscribe(
        [&](kestrova::AccountPlatform, const std::string& error) { failure = error; });
    TypeSignIn(name, password);
    RunUntil([&] { return failure.has_value(); });
    return *failure;
  }

  void TypeSignIn(const std::string& name, const std::string& password) {
    Tap("LeftButtons/Settings");
    WaitFor("Settings/Content/Frame/Switches");
    RunFor(0.5);
    Drag({360, 900}, {360, 400});
    Tap("Google/Line/SignIn");
    WaitFor("SignInSheet/Content/Frame/Name");
    RunFor(0.5);
    // The layout is checked while the sheet is open, so each sign-in in these tests repeats the
    // check.
    EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(*engine::FindObject("SignInSheet(Clone)")),
                testing::IsEmpty());
    Tap("SignInSheet/Content/Frame/Name");
    Type(name);
    Tap("SignInSheet/Content/Frame/Password");
    Type(password);
    // The field shows a dot for each character, and nothing of the password.
    std::string dots;
    // UTF-8 continuation bytes have the form 10xxxxxx and add no dot. "ö" is 0xC3 0xB6: the first
    // byte masks to 0xC0 and gives a dot, the second to 0x80 and gives none. One dot per byte
    // would expect one too many.
    for (char byte : password) dots += (byte & 0xC0) == 0x80 ? "" : "\u2022";
    Expect(test::Label(dots));
    ExpectAbsent(test::Label(password));
    Tap(test::Label("Sign in"));
  }

  void CloseSettings() {
    // The settings may already be gone by now, and a tap on a missing object must not be tried.
    if (engine::FindObject("Settings")) Tap("Settings/Content/Close");
    RunFor(0.5);
  }

  /// Saves and waits for the copy to reach the account server.
  void PushNow() {
    bool pushed = false;
    const Subscription watch = AccountSystem::OnDataUpdated.Subscribe([&] { pushed = true; });
    // Time moves on by a minute before the save, as it does wherever these tests expect a save to
    // reach for the server.
    clock.Advance(engine::TimeSpan::FromSeconds(60));
    SaveStore().SaveGame();
    RunUntil([&] { return pushed; });
  }

  /// The copy of the save that the signed-in account holds, as read from the server.
  std::string CloudCopy() {
    // Needs a signed-in account, since CurrentUser is dereferenced. A slot without data gives an
    // empty string.
    bool read = false;
    const Subscription watch = AccountSystem::OnPrivateDataRead.Subscribe([&] { read = true; });
    Accounts().FetchPrivateData({0});
    RunUntil([&] { return read; });
    return Accounts().CurrentUser->PrivateData[0].Data.value_or("");
  }

  /// Moves to another device: a data folder of its own with a new player's save, and the same
  /// account server.
  void MoveToSecondDevice(float timePlayed) {
    // The game stops before its database file is copied, so that nothing writes to it meanwhile.
    // copy_file throws when the target exists, so a test can move only once.
    Stop();
    std::filesystem::copy_file(DataPath() / app::kBackendDatabaseName,
                               secondDevice.Path() / app::kBackendDatabaseName);
    launch.dataFolder = secondDevice.Path();
    GameState record = ConsentedRecord();
    record.player.timePlayed = timePlayed;
    // The play time stands in two places, the player's field and a text entry under "global". Both
    // must agree, and Play sets both as well.
    record.data["global"]["Player-TimePlayed"] = ToExactText(timePlayed);
    WriteFile(SaveFile::kName, record.ToText());
    Start();
    FinishLoading();
    EnterCity();
    ClearTheScreen();
  }

  // Changes the running game only. Nothing is stored or uploaded until the test calls SaveGame or
  // PushNow.
  void Play(float timePlayed, double gems) {
    ThePlayer().GetPlayer().timePlayed = timePlayed;
    SaveStore().SetData("Player-TimePlayed", ToExactText(timePlayed), kGlobal);
    ThePlayer().SetCurrency(CurrencyType::Gems, gems);
  }

  test::TemporaryFolder secondDevice;
};

TEST_F(CloudSaveTest, TheFurtherPlayedSaveFollowsTheAccountToASecondDeviceOnce) {
  SignInAs("ada");
  Play(900, 1234);
  PushNow();
  const std::string statistics = SavedRecord().compressedStatistics;
  ASSERT_FALSE(statistics.empty());

  MoveToSecondDevice(10);
  // Without this check, a new save that happened to hold 1234 gems would end the wait below before
  // any restore.
  EXPECT_NE(ThePlayer().GetCurrency(CurrencyType::Gems), 1234);
  SignInAs("ada");
  // A further read that arrives while the restore waits for its restart takes nothing more.
  Bridge().FetchPrivateDataAll();
  RunUntil([] { return ThePlayer().GetCurrency(CurrencyType::Gems) == 1234; });
  ClearTheScreen();
  RunFor(5);
  // The margin of 30 leaves room for time that passes during the test, yet still tells 900 from
  // the second device's 10.
  EXPECT_NEAR(ThePlayer().GetPlayer().timePlayed, 900, 30);
  EXPECT_EQ(SavedRecord().compressedStatistics, statistics);

  // Each read after the restart finds a copy that has not progressed further than this one.
  Bridge().FetchPrivateDataAll();
  RunFor(2);
  Stop();
  const std::string log = ReadFile("log.txt");
  // One line for several reads: the sign-in's, the one made while the restart was pending and the
  // one after it.
  EXPECT_EQ(Occurrences(log, "Cloud save was loaded"), 1);
}

TEST_F(CloudSaveTest, OnlyTheRightPasswordBringsTheSaveToASecondDevice) {
  // Holds a character of two bytes, so the dots and the sign-in are also tried with text beyond
  // ASCII.
  constexpr std::string_view kRight = "Tr0ub4dör&3";
  constexpr std::string_view kWrong = "hunter2-guess";
  SignInAs("ada", std::string(kRight));
  Play(900, 1234);
  PushNow();

  MoveToSecondDevice(10);
  // 55 differs from the cloud's 1234, so the check after the refused sign-in shows which save is
  // in use.
  ThePlayer().SetCurrency(CurrencyType::Gems, 55);
  SaveStore().SaveGame();
  EXPECT_THAT(FailToSignInAs("ada", std::string(kWrong)), HasSubstr(net::account::kWrongPassword));
  WaitFor(test::Label("Wrong password for this user name*"));
  EXPECT_FALSE(Accounts().IsLoggedIn());
  EXPECT_FALSE(Bridge().loggedInGoogle);
  RunFor(3);
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 55);
  EXPECT_NEAR(SavedRecord().player.timePlayed, 10, 30);
  CloseSettings();

  // The copy that the refused sign-in could not touch is the one that the right password brings.
  SignInAs("ada", std::string(kRight));
  RunUntil([] { return ThePlayer().GetCurrency(CurrencyType::Gems) == 1234; });
  ClearTheScreen();
  EXPECT_NEAR(ThePlayer().GetPlayer().timePlayed, 900, 30);
  Stop();
  // Looks through the raw bytes of each file under both folders, the account database included.
  // The game is stopped first, so files written on closing are searched too.
  for (const std::filesystem::path& folder : {DataPath(), secondDevice.Path()}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string bytes = ReadBytes(entry.path());
      EXPECT_THAT(bytes, Not(HasSubstr(kRight))) << entry.path();
      EXPECT_THAT(bytes, Not(HasSubstr(kWrong))) << entry.path();
    }
  }
}

TEST_F(CloudSaveTest, ALocalSaveThatWentFurtherReplacesTheCloudCopyOnlyAfterReadingIt) {
  SignInAs("ada");
  Play(100, 5);
  PushNow();

  MoveToSecondDevice(5000);
  // Saves made before this account's copy has been read leave it alone.
  SaveStore().SaveGame();
  RunFor(2);
  SignInAs("ada");
  RunFor(2);
  EXPECT_NEAR(ThePlayer().GetPlayer().timePlayed, 5000, 30);
  PushNow();
  // Matches the start of the number, so 5000 and a few seconds more, such as 5012, both pass,
  // while the earlier copy's 100 and bob's 7000 do not.
  EXPECT_THAT(CloudCopy(), HasSubstr("\"timePlayed\":50"));

  // Another account's copy is read before a save goes to it, and ada's stays as it was.
  Accounts().LogOut();
  SaveStore().SaveGame();
  SignInAs("bob");
  RunFor(2);
  Play(7000, 7);
  PushNow();
  Accounts().LogOut();
  SignInAs("ada");
  EXPECT_THAT(CloudCopy(), HasSubstr("\"timePlayed\":50"));
  const std::string guid = Accounts().CurrentUser->GlobalGuid();
  Stop();
  EXPECT_THAT(ReadFile("log.txt"), Not(HasSubstr(guid)));
}

TEST_F(CloudSaveTest, AnAccountServerThatFailsLeavesTheSaveAndTheCopyAlone) {
  SignInAs("ada");
  Play(300, 42);
  PushNow();
  // Kept as whole text, so the comparison at the end notices a change anywhere in the copy and not
  // just in time or gems.
  const std::string copy = CloudCopy();

  faults.http = true;
  Play(400, 43);
  clock.Advance(engine::TimeSpan::FromSeconds(60));
  SaveStore().SaveGame();
  RunFor(3);
  // The upload fails, but the save on the device must still be written.
  EXPECT_NEAR(SavedRecord().player.timePlayed, 400, 30);

  faults.http = false;
  // The second kind of failure: requests go out again, but the server behind them is stopped.
  app::LocalServers::Get().Stop();
  Bridge().FetchPrivateDataAll();
  RunFor(3);
  EXPECT_NEAR(ThePlayer().GetPlayer().timePlayed, 400, 30);
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 43);
  app::LocalServers::Get().Start();
  EXPECT_EQ(CloudCopy(), copy);
}

/// An account server that answers every request with one reply, or fails with 500.
class MisbehavingServer {
 public:
  // Port 0 lets the system choose a free port, so the address has to be taken from Url().
  explicit MisbehavingServer(std::optional<std::string> reply)
      : server(platform::Endpoint{std::string(platform::kLoopbackHost), 0}, backend::Certificate{},
               backend::HttpServer::Handler([this, reply](const std::string&, const std::string&) {
                 ++asked;
                 if (!reply) throw std::runtime_error("down");
                 return *reply;
               })) {}

  std::string Url() const { return server.Url(); }
  int Asked() const { return asked; }

 private:
  // Atomic because the handler may count on a server thread while the test reads. Declared before
  // the server, it is destroyed after it, so the handler never outlives its counter.
  std::atomic<int> asked = 0;
  backend::HttpServer server;
};

TEST_F(CloudSaveTest, AnAccountServerThatAnswersWrongLeavesTheSaveAndTheCopyAlone) {
  SignInAs("ada");
  Play(300, 42);
  PushNow();
  const std::string copy = CloudCopy();
  const std::string realServer = platform::Settings::Get().Address("accountServer");

  struct ReplyCase {
    const char* name;
    std::optional<std::string> reply;
  };
  float timePlayed = 300;
  for (const ReplyCase& row : {ReplyCase{"500", std::nullopt}, ReplyCase{"garbage", "garbage"},
                               ReplyCase{"not an object", "[1]"},
                               ReplyCase{"a slot that is no save", R"({"p_data_0":"not a save"})"},
                               ReplyCase{"the wrong types", R"({"p_data_0":7,"token":[]})"}}) {
    SCOPED_TRACE(row.name);
    const MisbehavingServer wrong(row.reply);
    platform::Settings::Get().SetAddress("accountServer", wrong.Url());
    // Each row plays 100 further, from 400 in the first to 800 in the fifth, so a save left over
    // from the row before would fail the checks.
    timePlayed += 100;
    Play(timePlayed, 43);
    clock.Advance(engine::TimeSpan::FromSeconds(60));
    SaveStore().SaveGame();
    RunFor(3);
    Bridge().FetchPrivateDataAll();
    RunFor(3);
    // One request comes from the save and one from the fetch. Without this, a row whose server was
    // never asked would pass.
    EXPECT_GE(wrong.Asked(), 2);
    EXPECT_NEAR(ThePlayer().GetPlayer().timePlayed, timePlayed, 30);
    EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 43);
    EXPECT_NEAR(SavedRecord().player.timePlayed, timePlayed, 30);
    // The real address returns while the row's server still exists, and CloudCopy below depends on
    // it.
    platform::Settings::Get().SetAddress("accountServer", realServer);
  }
  EXPECT_TRUE(Accounts().IsLoggedIn());
  EXPECT_EQ(CloudCopy(), copy);
  // Each also accepts an empty list, so this limits which errors may appear but does not demand
  // one.
  EXPECT_THAT(TakeEngineErrors(), testing::Each(testing::HasSubstr("A web request failed")));
}

}  // namespace
}  // namespace game
