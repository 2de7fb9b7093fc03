/*
 * Runs the account library against a local account server, from sign-in to friends and stored
 * slots. Operations with callbacks go through a helper that runs frames until one of them fires
 * and returns the outcome as text; operations that end in an event are awaited by subscribing to
 * it. Signing in while signed in joins a platform to the current account, so tests change user by
 * logging out first. The final tests cover the enciphered preferences.
 */
#include "accounts/library/account_system.h"

#include "accounts/library/account_system_utils.h"
#include "accounts/library/secure_prefs.h"
#include "app/local_servers.h"
#include "platform/device_info.h"
#include "platform/services/local/local_sign_in.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/framework_test.h"

namespace kestrova {
namespace {

using enum AccountPlatform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Stands for success where an error text would otherwise be returned, so one comparison covers
// both callbacks.
constexpr std::string_view kDone = "done";

/// The library against the real account server.
class AccountSystemTest : public test::FrameworkTest {
 protected:
  // Looked up at each use, because a restart between two calls may replace the instance.
  static AccountSystem& Accounts() { return *AccountSystem::Instance; }
  static AccountSystemUser& User() { return *Accounts().CurrentUser; }

  /// Runs an operation that ends in two callbacks. Gives `kDone`, or its error.
  template <class Operation, class... Args>
  std::string Await(Operation operation, Args... args) {
    // An optional, so that even an empty error text counts as an answer and ends the wait.
    std::optional<std::string> outcome;
    // The success callback takes any arguments, since operations report different results. Success
    // comes first and failure second, after the operation's own arguments.
    std::invoke(
        operation, Accounts(), args..., [&](const auto&...) { outcome = kDone; },
        [&](const std::string& error) { outcome = error; });
    RunUntil([&] { return outcome.has_value(); });
    return *outcome;
  }

  std::string LogIn(AccountPlatform platform, std::string name) {
    // The hook stays installed after this function returns, so it holds its own copy of the name.
    // The password is the same for each name, which makes the name alone decide who signs in.
    platform::LocalSignIn::Get().askForName = [name](auto, auto answer) {
      answer(platform::SignInAnswer{name, "secret"});
    };
    return Await(&AccountSystem::LogIn, platform);
  }

  /// Returns the account's GUID.
  std::string SwitchTo(std::string name) {
    // Without logging out, the sign-in would try to join this Facebook user to the account already
    // open.
    Accounts().LogOut();
    EXPECT_EQ(LogIn(Facebook, std::move(name)), kDone);
    return User().GlobalGuid();
  }

  /// Runs frames until `event` has been raised.
  void AwaitEvent(engine::Event<>& event) {
    bool isRaised = false;
    // Subscribes after the caller has started the operation, so it suits only events that are
    // raised in a later frame.
    const engine::Subscription watch = event.Subscribe([&] { isRaised = true; });
    RunUntil([&] { return isRaised; });
  }
};

TEST_F(AccountSystemTest, ASignInOutlastsARestartAndLeavesNoSecretInTheClear) {
  ASSERT_EQ(LogIn(Google, "ada"), kDone);
  const std::string guid = User().GlobalGuid(), token = User().AccessToken();
  const std::string idToken = User().GoogleIdToken(), device = AccountSystemUtils::CurrentGUID();
  EXPECT_NE(guid, device);

  RestartGame();
  // The restarted game signs in again by itself. Waiting for a token that differs from the saved
  // one shows that the session was renewed, not just read back.
  RunUntil([&] { return User().AccessToken() != token; });
  EXPECT_EQ(User().GlobalGuid(), guid);
  // Stopped before the files are read, so that the checks see their final state.
  Stop();
  for (const std::string& secret : {token, idToken})
    EXPECT_THAT(ReadFile("prefs.json"), Not(HasSubstr(secret)));
  for (const std::string& secret : {token, idToken, device}) {
    EXPECT_THAT(ReadFile("log.txt") + ReadFile("backend.sqlite"), Not(HasSubstr(secret)));
  }
}

TEST_F(AccountSystemTest, FurtherPlatformsJoinTheAccountAndTakeOverInTheirOrder) {
  const std::string stranger = SwitchTo("bob");
  Accounts().LogOut();
  // Game Center sign-in is refused on other platforms, so this has to come before it.
  platform::DeviceInfo::Get().isIOS = true;
  ASSERT_EQ(LogIn(GameCenter, "ada"), kDone);
  const std::string guid = User().GlobalGuid();
  // Bob's Facebook user already has an account of its own, so it cannot join this one: the server
  // answers with a conflict.
  EXPECT_THAT(LogIn(Facebook, "bob"), StartsWith("409 - "));
  EXPECT_EQ(LogIn(Facebook, "ada"), kDone);
  EXPECT_EQ(LogIn(Google, "ada"), kDone);
  EXPECT_EQ(User().PrimaryAccount(), GameCenter);

  Accounts().LogOut(Google);
  EXPECT_EQ(User().PrimaryAccount(), Facebook);
  Accounts().LogOut(GameCenter);
  EXPECT_EQ(SwitchTo("bob"), stranger);
  // The account was made through Game Center, yet Facebook alone leads back to it, so the server
  // remembers the join after the log-outs.
  EXPECT_EQ(SwitchTo("ada"), guid);
}

TEST_F(AccountSystemTest, AFailedSignInLeavesTheUserSignedOut) {
  EXPECT_EQ(LogIn(Facebook, ""), "");
  EXPECT_EQ(LogIn(GameCenter, "ada"), "Game Center sign-in works only on iOS");
  EXPECT_THAT(Await(&AccountSystem::RegisterWithAppleID, "forged", "ada"), StartsWith("401 - "));
  EXPECT_EQ(User().UserId(AppleID), "");
  // The key goes into the hash sent with each request, so the server, which expects another, turns
  // the sign-in down.
  platform::Settings::Get().SetKey("accountApiKey", "wrong");
  EXPECT_THAT(LogIn(Google, "ada"), HasSubstr("wrong key hash"));
  app::LocalServers::Get().Stop();
  // With no server there is no HTTP status, and the error carries 0 instead. This step comes after
  // those that need an answer from the server.
  EXPECT_THAT(LogIn(Google, "ada"), StartsWith("0 - "));
  EXPECT_FALSE(Accounts().IsLoggedIn());
  EXPECT_EQ(Await(&AccountSystem::CommitData), "User is not authenticated");
}

TEST_F(AccountSystemTest, APrivateSlotComesBackUnchangedAndToItsOwnerOnly) {
  // Escaped quotes, a brace inside a string, a backslash and a letter outside ASCII would expose
  // code that cuts the reply by hand, and the length would expose a size limit.
  const std::string text = R"({"nick":"Zoë \"}\\","n":[1]})" + std::string(200'000, 'x');
  SwitchTo("ada");
  // There are four slots, 0 to 3, so 4 is the first index refused.
  EXPECT_EQ(Await(&AccountSystem::UpdatePrivateData, 4, text, true), "Slot index out of range: 4");
  EXPECT_EQ(Await(&AccountSystem::UpdatePrivateData, 0, text, true), kDone);

  // Bob asks for the same slot and must get nothing; Ada then gets her text back character for
  // character.
  for (const auto& [name, expected] :
       {std::pair("bob", std::optional<std::string>()), {"ada", text}}) {
    SwitchTo(name);
    Accounts().FetchPrivateData({0, 1});
    AwaitEvent(AccountSystem::OnPrivateDataRead);
    // Compared as a plain truth value, so that a failure does not print the 200,000 characters.
    EXPECT_TRUE(User().PrivateData[0].Data == expected) << name;
  }
}

TEST_F(AccountSystemTest, ASlotChangedDuringItsCommitStaysMarked) {
  SwitchTo("ada");
  Accounts().UpdatePublicData(1, "sent");
  // The flag commits at once and takes slot 1 along, which was only marked until now. The next
  // line changes slot 2 while that commit is under way.
  Accounts().UpdatePublicData(2, "sent", true);
  Accounts().UpdatePublicData(2, "newer");
  AwaitEvent(AccountSystem::OnDataUpdated);
  EXPECT_FALSE(User().PublicData[1].IsUpdated);
  // The reply confirms "sent", not "newer". Clearing this mark as well would keep the newer text
  // out of the next commit.
  EXPECT_TRUE(User().PublicData[2].IsUpdated);
}

TEST_F(AccountSystemTest, AnAcceptedRequestMakesFriendsOfBoth) {
  const std::string ada = SwitchTo("ada");
  const std::string bob = SwitchTo("bob");
  EXPECT_THAT(Await(&AccountSystem::AcceptFriendRequest, ada), StartsWith("404 - "));
  EXPECT_EQ(Await(&AccountSystem::MakeFriendRequest, ada), kDone);

  SwitchTo("ada");
  AccountSystem::Texts askers;
  // Not awaited: the answer arrives while the next line runs frames. The list still holds Bob
  // because it was asked for before his request is accepted.
  Accounts().GetFriendRequests([&](const AccountSystem::Texts& requests) { askers = requests; });
  EXPECT_EQ(Await(&AccountSystem::AcceptFriendRequest, bob), kDone);
  EXPECT_THAT(askers, ElementsAre(bob));

  SwitchTo("bob");
  EXPECT_EQ(Await(&AccountSystem::GetFriends), kDone);
  EXPECT_EQ(Await(&AccountSystem::GetFacebookFriends), kDone);
  RestartGame();
  ASSERT_EQ(User().Friends().size(), 1u);
  EXPECT_EQ(User().Friends()[0].FacebookID, platform::LocalSignIn::UserNamed("ada", "secret").id);
  EXPECT_EQ(Await(&AccountSystem::RemoveFriend, ada), kDone);
  // The list is fetched again before the check, so the result reflects what the server now has.
  EXPECT_EQ(Await(&AccountSystem::GetFriends), kDone);
  EXPECT_FALSE(User().IsFriendsWith(ada));
}

TEST_F(AccountSystemTest, TheDataOfSeventeenFriendsArrivesInTwoFetchesAndIsAnnouncedOnce) {
  std::vector<std::string> guids;
  for (int i = 0; i < 17; ++i) {
    guids.push_back(SwitchTo(fmt::format("friend {}", i)));
    // Each friend publishes its own number, so data given to the wrong friend would show.
    Await(&AccountSystem::UpdatePublicData, 2, std::to_string(i), true);
  }
  SwitchTo("ada");
  for (const std::string& guid : guids) Await(&AccountSystem::AddFriend, guid);

  int announced = 0;
  const engine::Subscription watch =
      AccountSystem::OnFriendsDataRetrieved.Subscribe([&] { ++announced; });
  Accounts().GetFriendsData({0, 2});
  // A fixed number of frames, because waiting for the first announcement would miss a second one.
  RunFrames(5);
  EXPECT_EQ(announced, 1);
  // Slot 0 was asked for but never filled and slot 1 was not asked for, so both stay empty.
  for (int i = 0; i < 17; ++i)
    EXPECT_EQ(User().Friends().at(i).Data, (SlotTexts{{{}, {}, std::to_string(i)}}));
}

TEST_F(AccountSystemTest, SecurePrefsNeedTheKeyThatTheyWereWrittenWith) {
  EXPECT_THROW(SecurePrefs("test").SetInt("lap", 3), std::logic_error);
  SecurePrefs prefs("test", "raw");
  prefs.SetInt("lap", 3);
  const std::string firstCipher = platform::Preferences::Get().GetString("lap");
  // Writing the same value again must give another cipher text, so equal values cannot be
  // recognised in the store.
  prefs.SetInt("lap", 3);
  EXPECT_NE(platform::Preferences::Get().GetString("lap"), firstCipher);
  // Opened without a key, it uses the one that the first store left in the preferences under its
  // name.
  EXPECT_EQ(SecurePrefs("test").GetInt("lap", -1), 3);
  // Even the same raw text gives a new key, so entries written before no longer decipher and read
  // as the default.
  prefs.UpdateKey("raw");
  EXPECT_EQ(prefs.GetInt("lap", -1), -1);
}

TEST_F(AccountSystemTest, SecurePrefsReadEachTypeBackAndGiveTheDefaultForWhatTheyCannotRead) {
  SecurePrefs prefs("types", "raw");
  prefs.SetString("name", "Ada \"the\" Racer, é");
  prefs.SetInt("laps", -42);
  // A value that binary floating point holds exactly (61 + 3/8), so the test can compare for
  // equality.
  prefs.SetFloat("best", 61.375F);
  prefs.SetBool("won", true);
  prefs.SetString("word", "fast");
  platform::Preferences::Get().SetString("plain", "not enciphered");

  const SecurePrefs again("types");
  EXPECT_EQ(again.GetString("name", "?"), "Ada \"the\" Racer, é");
  EXPECT_EQ(again.GetInt("laps", 0), -42);
  EXPECT_EQ(again.GetFloat("best", 0), 61.375F);
  EXPECT_TRUE(again.GetBool("won", false));
  // A text that is no number, an entry that was never enciphered and a missing one.
  EXPECT_EQ(again.GetInt("word", 7), 7);
  EXPECT_FALSE(again.GetBool("word", false));
  EXPECT_EQ(again.GetString("plain", "default"), "default");
  EXPECT_EQ(again.GetFloat("nothing", 1.5F), 1.5F);

  // Once the stored key is gone, a new store has none: it reads defaults and writes nothing.
  prefs.Clear();
  // Clearing removes the stored key but not the entries, and this object still has the key in
  // memory.
  EXPECT_EQ(prefs.GetInt("laps", 0), -42);
  SecurePrefs keyless("types");
  EXPECT_EQ(keyless.GetInt("laps", 0), 0);
  EXPECT_THROW(keyless.SetInt("laps", 1), std::logic_error);
  // Still -42, so the refused write did not touch the entry.
  EXPECT_EQ(prefs.GetInt("laps", 0), -42);
}

}  // namespace
}  // namespace kestrova
