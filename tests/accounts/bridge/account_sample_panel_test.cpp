/*
 * Drives the account panel through its methods instead of taps, and checks what it writes to its
 * log. Sign-ins are answered by a callback in place of the sheet, so SwitchTo can change accounts
 * in one call. Both tests turn debug on before they expect a panel.
 */
#include "accounts/bridge/account_sdk_example.h"
#include "accounts/library/account_system.h"
#include "engine/ui/graphics/text.h"
#include "platform/services/local/local_sign_in.h"
#include "platform/storage/settings.h"
#include "support/in_city_test.h"
#include "support/interface_check.h"

namespace game {
namespace {

using kestrova::AccountSystem;

class AccountSamplePanelTest : public test::InCityTest {
 protected:
  static Ref<AccountSDKExample> Panel() { return engine::FindComponent<AccountSDKExample>(); }
  static void Open() {
    // Inactive objects are searched too, so a hidden button is still found.
    const Ref<AccountSamplePanelButton> button =
        engine::FindComponent<AccountSamplePanelButton>(Inactive::Include);
    // A failed ASSERT leaves only this function, not the test, so the tests check Panel()
    // themselves.
    ASSERT_TRUE(button);
    button->Open();
  }

  /// Signs in to a new account with that name and gives its GUID.
  std::string SwitchTo(std::string name) {
    bool isIn = false;
    // Subscribed before LogIn, so that even an answer given at once is caught.
    const Subscription watch =
        AccountSystem::OnLoggedIn.Subscribe([&](kestrova::AccountPlatform) { isIn = true; });
    AccountSystem::Instance->LogOut();
    // The callback stays set after this function returns, so it holds its own copy of the name.
    platform::LocalSignIn::Get().askForName = [name](auto, auto answer) {
      answer(platform::SignInAnswer{name, "secret"});
    };
    AccountSystem::Instance->LogIn(kestrova::AccountPlatform::Facebook);
    RunUntil([&] { return isIn; });
    return AccountSystem::Instance->CurrentUser->GlobalGuid();
  }

  /// The panel's log as it stands.
  static std::string Log() {
    for (const Ref<Text>& text : engine::FindComponents<Text>()) {
      // The log is known by its opening words; if no text has them, the result is empty.
      if (text->GetText().starts_with("SDK Initialised")) return std::string(text->GetText());
    }
    return {};
  }
};

TEST_F(AccountSamplePanelTest, OpensInDebugBuildsOnlyAndHearsNothingOnceClosed) {
  Open();
  RunFrames(2);
  EXPECT_FALSE(Panel());

  platform::Settings::Get().SetDebug(true);
  Open();
  RunFrames(2);
  ASSERT_TRUE(Panel());
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(Panel()->Object()), testing::IsEmpty());
  AccountSystem::OnPrivateDataReadFailed.Raise("User is not authenticated");
  RunFrames(1);
  Expect(test::Label("SDK Initialised User private data read failed User is not authenticated"));

  Panel()->Close();
  RunFrames(2);
  EXPECT_FALSE(Panel());
  // No label is checked after this: the test asks only that raising the event with the panel
  // closed does no harm.
  AccountSystem::OnPrivateDataReadFailed.Raise("again");
  RunFrames(1);
}

TEST_F(AccountSamplePanelTest, ListsFriendRequestsAndLogsWhatTheFriendButtonsDid) {
  platform::Settings::Get().SetDebug(true);
  Open();
  RunFrames(2);
  ASSERT_TRUE(Panel());
  const std::string bob = SwitchTo("bob");
  // ada asks before cyd, and the list expected below has them in that order.
  for (const std::string name : {"ada", "cyd"}) {
    SwitchTo(name);
    Panel()->MakeFriendRequest(bob);
    RunFor(1);
  }
  // These sign-ins only fetch the GUIDs again; bob comes last, as the requests to read are his.
  const std::string ada = SwitchTo("ada");
  const std::string cyd = SwitchTo("cyd");
  SwitchTo("bob");
  Panel()->GetFriendRequests();
  RunFor(1);
  // The heading and every request but the last run on, and the last takes a line of its own.
  EXPECT_THAT(Log(), testing::HasSubstr("Current Friend Requests: " + ada + ", \n" + cyd));

  Panel()->AddFriend(ada);
  RunFor(1);
  // The leading line break checks that the entry starts on a new line.
  EXPECT_THAT(Log(), testing::HasSubstr("\nFriend successfully added: " + ada));
  Panel()->RemoveFriend(ada);
  RunFor(1);
  EXPECT_THAT(Log(), testing::HasSubstr("\nFriend successfully removed: " + ada));
}

}  // namespace
}  // namespace game
