/*
 * Works the account panel as a tester would, by taps, drags and typed text, and reads most
 * outcomes from the labels on screen. The fixture writes the debug setting before the test body
 * starts the game. OpenPanel has to come first, as the other helpers act on the open panel. Two
 * accounts take turns in it, because one must ask for the friendship and the other accept it.
 */
#include "accounts/library/account_system.h"
#include "platform/storage/settings.h"
#include "support/game_test.h"

namespace game {
namespace {

using kestrova::AccountSystem;

/// A tester's build: the HUD's account button opens the panel.
class AccountPanelByTapsTest : public test::GameTest {
 protected:
  AccountPanelByTapsTest() { WriteFile("settings.json", R"({"debug": true})"); }

  void OpenPanel() {
    Tap("AccountDebug");
    WaitFor("AccountSample/Content/Frame/Controls");
    RunFor(0.5);
  }

  /// Signs in on the panel's button with that name, and gives the account's GUID.
  std::string SignInAs(const std::string& name) {
    Tap("Operations/GoogleIn");
    WaitFor("SignInSheet/Content/Frame/Name");
    RunFor(0.5);
    Tap("SignInSheet/Content/Frame/Name");
    Type(name);
    Tap("SignInSheet/Content/Frame/Password");
    // The password is the same for every name, so signing in as bob again returns to his account
    // and the request waiting there.
    Type("secret");
    Tap("SignInSheet/Content/Frame/Answers/SignIn");
    WaitFor(test::Label("*Google login succeeded!*"));
    return AccountSystem::Instance->CurrentUser->GlobalGuid();
  }

  void SignOut() {
    Tap("Operations/GoogleOut");
    RunFor(0.5);
  }

  /// The friend buttons lie under the others.
  void OnFriend(const std::string& guid, std::string_view button) {
    // Brings the friend buttons into reach. The opposite drag at the end puts the panel back, so
    // that the sign-in buttons can be tapped again.
    Drag({360, 700}, {360, 200});
    Tap("Items/FriendGuid");
    // The field may still hold the GUID of the call before. From the end of the text, 64
    // backspaces clear up to 64 characters; otherwise the new GUID would be joined to the old.
    PressKey(engine::Key::End);
    for (int i = 0; i < 64; ++i) PressKey(engine::Key::Backspace);
    Type(guid);
    Tap(fmt::format("FriendOperations/{}", button));
    RunFor(1);
    Drag({360, 300}, {360, 800});
  }
};

TEST_F(AccountPanelByTapsTest, SignsInAndAsksAcceptsAndRemovesAFriendByTaps) {
  Play("include parts/into_city.play");
  OpenPanel();
  Expect(test::Label("SDK Initialised*"));
  // Game Center and Apple ID are not to be had on this device, and say so in the log.
  Tap("Operations/GameCenterIn");
  WaitFor("SignInSheet/Content/Frame/Name");
  RunFor(0.5);
  Expect(test::Label("*a Game Center sign-in works only on iOS, so this one will fail."));
  Tap("SignInSheet/Content/Frame/Name");
  Type("gc");
  Tap("SignInSheet/Content/Frame/Password");
  Type("secret");
  Tap("SignInSheet/Content/Frame/Answers/SignIn");
  WaitFor(test::Label("*GameCenter login failed! Game Center sign-in works only on iOS*"));
  Tap("Operations/AppleIn");

  // bob signs in first because ada needs his GUID to send the request.
  const std::string bob = SignInAs("bob");
  SignOut();
  const std::string ada = SignInAs("ada");
  OnFriend(bob, "AskFriend");
  SignOut();
  SignInAs("bob");
  Tap(test::Label("Requests"));
  WaitFor(test::Label("*Current Friend Requests: *" + ada + "*"));
  OnFriend(ada, "AcceptFriend");
  WaitFor(test::Label("*Friend successfully added: " + ada + "*"));
  Tap(test::Label("Friends"));
  WaitFor(test::Label("*Successfully retrieved friends*"));
  Tap(test::Label("Friends' data"));
  WaitFor(test::Label("*Friends data retrieved successfully*"));
  Tap(test::Label("Public 0"));
  WaitFor(test::Label("*User public data read successfully*"));
  OnFriend(ada, "RemoveFriend");
  WaitFor(test::Label("*Friend successfully removed: " + ada + "*"));
  // Checks the account's own list as well as the log.
  EXPECT_TRUE(AccountSystem::Instance->CurrentUser->Friends().empty());

  // Facebook joins the account, and its friend buttons answer; Game Center's cannot.
  Tap("Operations/FacebookIn");
  WaitFor("SignInSheet/Content/Frame/Name");
  RunFor(0.5);
  Tap("SignInSheet/Content/Frame/Name");
  Type("bob");
  Tap("SignInSheet/Content/Frame/Password");
  Type("secret");
  Tap("SignInSheet/Content/Frame/Answers/SignIn");
  // bob is still signed in, so this reports a connect to his account and not a login.
  WaitFor(test::Label("*Facebook connect successful!*"));
  Tap(test::Label("Refresh FB"));
  WaitFor(test::Label("*Successfully refreshed Facebook friends*"));
  Tap(test::Label("FB friends"));
  WaitFor(test::Label("*Successfully retrieving Facebook friends*"));
  Tap(test::Label("Update GC"));
  WaitFor(test::Label("*Error when updating GameCenter friends: User is not authenticated*"));
}

}  // namespace
}  // namespace game
