#include "accounts/bridge/account_sdk_example.h"
#include "accounts/library/account_system.h"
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
    const Ref<AccountSamplePanelButton> button =
        engine::FindComponent<AccountSamplePanelButton>(Inactive::Include);
    ASSERT_TRUE(button);
    button->Open();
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
  AccountSystem::OnPrivateDataReadFailed.Raise("again");
  RunFrames(1);
}

}  // namespace
}  // namespace game
