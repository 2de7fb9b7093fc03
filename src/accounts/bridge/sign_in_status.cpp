/*
 * Keeps one platform's sign-in text and button word in step with the account library, by
 * recomputing both from its current state whenever a listed event fires.
 */
#include "accounts/bridge/sign_in_status.h"

#include "accounts/library/account_system.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"

namespace game {

using kestrova::AccountSystem;

void SignInStatus::Describe(Schema<SignInStatus>& schema) {
  schema.Field("platform", &SignInStatus::platform);
  schema.Required("detail", &SignInStatus::detail);
  schema.Required("buttonLabel", &SignInStatus::buttonLabel);
}

void SignInStatus::OnEnable() {
  ListenWhileEnabled(AccountSystem::OnLoggedIn, &SignInStatus::UpdateUI);
  ListenWhileEnabled(AccountSystem::OnLogInFailed, &SignInStatus::UpdateUI);
  ListenWhileEnabled(AccountSystem::OnLoggedOut, &SignInStatus::UpdateUI);
  ListenWhileEnabled(AccountSystem::OnAccountConnect, &SignInStatus::UpdateUI);
  // Events fired while disabled were not heard, so the texts are brought up to date at once.
  UpdateUI();
}

void SignInStatus::UpdateUI() {
  const bool available =
      platform != kestrova::AccountPlatform::AppleID || AccountSystem::AppleIDAvailable();
  // With no account object yet, the platform counts as signed out.
  const bool signedIn =
      AccountSystem::Instance && AccountSystem::Instance->IsLoggedInToPlatform(platform);
  // Unavailability wins over the sign-in state, whereas the button word below depends on the
  // sign-in state alone.
  detail->SetTerm({!available ? "Account/SignIn/Unavailable"
                   : signedIn ? "Account/SignIn/SignedIn"
                              : "General/Not connected"});
  buttonLabel->SetTerm({signedIn ? "Settings/SignOut" : "Settings/SignIn"});
}

}  // namespace game
