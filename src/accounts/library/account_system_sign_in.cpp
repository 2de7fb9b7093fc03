/*
 * Signs the player in through a platform's service and then with the account server. LogIn gets a
 * user from the service and passes it to Connect if another platform is already signed in, or else
 * to Register; ReLogIn goes straight to Register with a user the service still has. Both end in
 * StoreSignIn, which fills CurrentUser before any callback or event runs. Logging out takes back a
 * platform's mark.
 */
#include <fmt/format.h>

#include "accounts/library/account_system.h"
#include "accounts/library/account_system_utils.h"
#include "accounts/library/messages/responses.h"
#include "platform/device_info.h"
#include "platform/services/sign_in_service.h"

namespace kestrova {
namespace {

using enum AccountPlatform;
using platform::SignInProvider;
using platform::SignInService;

/// Not for Apple ID, which has no service here.
SignInProvider ProviderOf(AccountPlatform platform) {
  // Whatever is neither Facebook nor Google falls through to Game Center, so callers must rule out
  // None and Apple ID first.
  if (platform == Facebook) return SignInProvider::Facebook;
  return platform == Google ? SignInProvider::Google : SignInProvider::GameCenter;
}

/// "api/register_fb", "api/connect_google" and so on.
std::string EndpointOf(std::string_view operation, AccountPlatform platform) {
  // Indexed by the platform's numeric value, so the order must follow AccountPlatform. The empty
  // first entry is a filler for None, which LogIn turns away.
  constexpr std::string_view kSuffixes[] = {"", "fb", "google", "gc", "apple"};
  return fmt::format("api/{}_{}", operation, kSuffixes[static_cast<size_t>(platform)]);
}

/// Placeholders: only a real Game Center could sign for its player.
GameCenterIdentity GetIdentityVerificationSignature() {
  return {"https://gamecenter.invalid/gc.cer", "signature", "salt",
          AccountSystemUtils::CurrentTimestamp()};
}

// Returned through the base class because each platform has its own request type. Game Center uses
// the id and a signature and ignores the token; the others use the token alone.
std::unique_ptr<CommonRequest> RegisterRequestOf(AccountPlatform platform, const std::string& id,
                                                 const std::string& token) {
  if (platform == Facebook) return std::make_unique<FacebookRequest>(token);
  if (platform == Google) return std::make_unique<RegisterGoogleRequest>(token);
  if (platform == AppleID) return std::make_unique<RegisterAppleIDRequest>(token);
  return std::make_unique<RegisterGameCenterRequest>(GetIdentityVerificationSignature(), id);
}

// The counterpart of AccountSystem::Telling for events that also name the platform. It too holds
// the event by reference.
FailureCallback TellingOf(AccountPlatform platform, FailureCallback onFailed,
                          const AccountSystem::PlatformErrorEvent& event) {
  return [platform, onFailed, &event](const std::string& error) {
    CallIfGiven(onFailed, error);
    event.Raise(platform, error);
  };
}

}  // namespace

std::string AccountSystem::GetPrimaryAccountUserID() const {
  return CurrentUser->UserId(CurrentUser->PrimaryAccount());
}

void AccountSystem::LogIn(AccountPlatform platform, SuccessCallback onSuccess,
                          FailureCallback onFailed) {
  if (platform == None) return;
  if (platform == AppleID)
    return CallIfGiven(onFailed, "Apple ID is not supported on this platform");
  // Already being signed in counts as success at once, without a request or an event.
  if (IsLoggedInToPlatform(platform)) return CallIfGiven(onSuccess);

  const FailureCallback fail = TellingOf(platform, onFailed, OnLogInFailed);
  const auto proceed = [=, this](const std::optional<platform::SignedInUser>& user,
                                 const std::string& error) {
    // These failures arise before Register or Connect is reached, so they are reported here,
    // through OnLogInFailed.
    if (!user) return fail(error);
    if (platform == GameCenter && !platform::DeviceInfo::Get().isIOS) {
      return fail("Game Center sign-in works only on iOS");
    }
    // Decided only once the service has answered, as another sign-in may have finished by then.
    // Both get the plain onFailed, since each wraps it with its own event; passing fail would call
    // it through OnLogInFailed as well.
    if (CurrentUser->IsLoggedInToAnyOtherPlatform(platform)) {
      Connect({platform, user->id, user->token}, onSuccess, onFailed);
    } else {
      Register({platform, user->id, user->token}, onSuccess, onFailed);
    }
  };
  const auto localPlayer = SignInService::Get().CurrentUser(ProviderOf(platform));
  // A Game Center player whom the service already knows needs no new sign-in.
  if (platform == GameCenter && localPlayer) return proceed(localPlayer, "");
  SignInService::Get().SignIn(ProviderOf(platform), WhileAlive(proceed));
}

void AccountSystem::ReLogIn(SuccessCallback onSuccess, FailureCallback onFailed) {
  // Facebook is tried first. A platform qualifies only if its service still has a user, whose
  // token is needed, and the account is marked as signed in with it.
  for (const AccountPlatform platform : {Facebook, Google}) {
    const auto user = SignInService::Get().CurrentUser(ProviderOf(platform));
    if (user && IsLoggedInToPlatform(platform)) {
      return Register({platform, user->id, user->token}, onSuccess, onFailed);
    }
  }
  // Reaching this with Google marked means that its service no longer has a user. This is raised
  // as an event as well; the last case tells only onFailed.
  if (IsLoggedInToPlatform(Google)) {
    return TellingOf(Google, onFailed, OnLogInFailed)("The Google sign-in has expired");
  }
  CallIfGiven(onFailed, "Failed to relogin, user not authenticated");
}

void AccountSystem::RegisterWithAppleID(std::string idToken, std::string userId,
                                        SuccessCallback onSuccess, FailureCallback onFailed) {
  Register({AppleID, std::move(userId), std::move(idToken)}, std::move(onSuccess),
           std::move(onFailed));
}

void AccountSystem::ConnectAccountWithAppleID(std::string idToken, std::string userId,
                                              SuccessCallback onSuccess, FailureCallback onFailed) {
  Connect({AppleID, std::move(userId), std::move(idToken)}, std::move(onSuccess),
          std::move(onFailed));
}

void AccountSystem::Register(const PlatformUser& user, SuccessCallback onSuccess,
                             FailureCallback onFailed) {
  // A different user id on this platform means a different player, who must not inherit the slots,
  // friends or GUID of the last one. With "12" stored, registering "34" starts afresh under a new
  // GUID, while "12" again keeps everything, as ReLogIn needs.
  if (CurrentUser->UserId(user.platform) != user.id) {
    CurrentUser->ClearAllUserData();
    AccountSystemUtils::RefreshCurrentGUID();
    CurrentUser->SetGlobalGuid(AccountSystemUtils::CurrentGUID());
  }
  const auto request = RegisterRequestOf(user.platform, user.id, user.token);
  // An Apple ID registration goes out without a GUID here, whereas Connect sets one for every
  // platform.
  if (user.platform != AppleID) request->GlobalGuid = CurrentUser->GlobalGuid();

  const auto finish = [=, this](const RegisterResponse& reply) {
    StoreSignIn(user, reply);
    CallIfGiven(onSuccess);
    OnLoggedIn.Raise(user.platform);
  };
  // The request dies when this returns, which is fine as MakeRequest has written out its body by
  // then.
  m_accountSystemApi.MakeRequest(EndpointOf("register", user.platform), *request,
                                 RegisterResponse(), finish,
                                 TellingOf(user.platform, onFailed, OnLogInFailed));
}

// Nothing is cleared, unlike in Register: the new platform joins the present account. The request
// holds the new sign-in and names the primary account it is to be added to.
void AccountSystem::Connect(const PlatformUser& user, SuccessCallback onSuccess,
                            FailureCallback onFailed) {
  const auto inner = RegisterRequestOf(user.platform, user.id, user.token);
  inner->GlobalGuid = CurrentUser->GlobalGuid();
  const ConnectAccountRequest request(*inner,
                                      {GetPrimaryAccountUserID(), CurrentUser->PrimaryAccount()});

  const auto finish = [=, this](const ConnectResponse& reply) {
    StoreSignIn(user, reply);
    CallIfGiven(onSuccess);
    OnAccountConnect.Raise(user.platform);
  };
  m_accountSystemApi.MakeRequest(EndpointOf("connect", user.platform), request, ConnectResponse(),
                                 finish,
                                 TellingOf(user.platform, onFailed, OnAccountConnectFailed));
}

void AccountSystem::StoreSignIn(const PlatformUser& user, const RegisterResponse& reply) {
  CurrentUser->SetAccessToken(reply.Token);
  CurrentUser->SetBID(reply.BID);
  // The server's GUID replaces the one that was sent. From here on FetchData drops replies to
  // requests made under a different GUID.
  CurrentUser->SetGlobalGuid(reply.GlobalGuid);
  if (user.platform == Google) CurrentUser->SetGoogleIdToken(user.token);
  CurrentUser->SetUserId(user.platform, user.id);
  CurrentUser->UpdateAuthenticatedWithPlatform(user.platform, true);
}

void AccountSystem::LogOut() {
  LogOut(Facebook);
  LogOut(Google);
}

void AccountSystem::LogOut(AccountPlatform platform) {
  // None is no platform, so not even OnLoggedOut is raised for it.
  if (platform == None) return;
  // Only these two have a service session to end here; for the others just the mark is taken back.
  if (platform == Facebook || platform == Google)
    SignInService::Get().SignOut(ProviderOf(platform));
  CurrentUser->UpdateAuthenticatedWithPlatform(platform, false);
  // Raised even if the platform was not signed in, so LogOut without arguments raises it twice.
  OnLoggedOut.Raise(platform);
}

}  // namespace kestrova
