/*
 * Runs a sample panel that calls the account library and shows what comes back in a scrolling log.
 * The panel's actions go through WithAccounts, which drops them when the library has no instance.
 * Answers return by two paths: library-wide events, to which OnCreate subscribes, and callbacks
 * handed over with a single call. Both end in AddLog, and the sign-in events also switch the login
 * and logout buttons through SetSignedIn. A second, small component opens the panel from a button,
 * in debug mode only.
 */
#include "accounts/bridge/account_sdk_example.h"

#include "accounts/bridge/account_system_controller.h"
#include "accounts/library/account_system.h"
#include "engine/content/schema.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "platform/storage/settings.h"

namespace game {
namespace {

using kestrova::AccountSystem;
using enum kestrova::AccountPlatform;

// Sent for every slot by both update actions, public and private alike.
constexpr std::string_view kUpdatedData = "updated data";
// The slots that every "All" action covers, and GetFriendsData too.
const std::vector<int> kAllSlots = {0, 1, 2, 3};
/// The panel keeps the end of a long log.
constexpr size_t kLogLimit = 6000;

// Runs the operation before returning, or does nothing, without a log line, when there is no
// instance. Because it runs at once, an operation may capture its caller's parameters by
// reference; callbacks that the library keeps for later may not.
template <class Operation>
void WithAccounts(Operation operation) {
  if (AccountSystem::Instance) operation(*AccountSystem::Instance);
}

}  // namespace

void AccountSDKExample::Describe(Schema<AccountSDKExample>& schema) {
  schema.Required("m_fbLoginButton", &AccountSDKExample::m_fbLoginButton);
  schema.Required("m_googleLoginButton", &AccountSDKExample::m_googleLoginButton);
  schema.Required("m_gameCenterLoginButton", &AccountSDKExample::m_gameCenterLoginButton);
  schema.Required("m_appleIdLoginButton", &AccountSDKExample::m_appleIdLoginButton);
  schema.Required("m_fbLogoutButton", &AccountSDKExample::m_fbLogoutButton);
  schema.Required("m_googleLogoutButton", &AccountSDKExample::m_googleLogoutButton);
  schema.Required("m_gameCenterLogoutButton", &AccountSDKExample::m_gameCenterLogoutButton);
  schema.Required("m_appleIdLogoutButton", &AccountSDKExample::m_appleIdLogoutButton);
  // AddLog uses the output and the scroll area without a null check, so both have to be Required.
  schema.Required("m_logOutput", &AccountSDKExample::m_logOutput);
  schema.Required("m_logScrollArea", &AccountSDKExample::m_logScrollArea);
  // The one reference here that may be absent: GuidOr checks it for null and then uses only the
  // guid it was given.
  schema.Field("m_friendGuidInput", &AccountSDKExample::m_friendGuidInput);
  schema.Action("LogInToFacebook", &AccountSDKExample::LogInToFacebook);
  schema.Action("LogInToGoogle", &AccountSDKExample::LogInToGoogle);
  schema.Action("LogInToGameCenter", &AccountSDKExample::LogInToGameCenter);
  schema.Action("LogInToAppleID", &AccountSDKExample::LogInToAppleID);
  schema.Action("LogOutFacebook", &AccountSDKExample::LogOutFacebook);
  schema.Action("LogOutGoogle", &AccountSDKExample::LogOutGoogle);
  schema.Action("LogOutGameCenter", &AccountSDKExample::LogOutGameCenter);
  schema.Action("LogOutAppleID", &AccountSDKExample::LogOutAppleID);
  schema.Action("FetchPublicData", &AccountSDKExample::FetchPublicData);
  schema.Action("FetchPublicDataAll", &AccountSDKExample::FetchPublicDataAll);
  schema.Action("FetchPrivateData", &AccountSDKExample::FetchPrivateData);
  schema.Action("FetchPrivateDataAll", &AccountSDKExample::FetchPrivateDataAll);
  schema.Action("UpdatePublicDataAll", &AccountSDKExample::UpdatePublicDataAll);
  schema.Action("UpdatePrivateDataAll", &AccountSDKExample::UpdatePrivateDataAll);
  schema.Action("RefreshFBFriends", &AccountSDKExample::RefreshFBFriends);
  schema.Action("UpdateGCFriends", &AccountSDKExample::UpdateGCFriends);
  schema.Action("AddFriend", &AccountSDKExample::AddFriend);
  schema.Action("RemoveFriend", &AccountSDKExample::RemoveFriend);
  schema.Action("MakeFriendRequest", &AccountSDKExample::MakeFriendRequest);
  schema.Action("GetFriendRequests", &AccountSDKExample::GetFriendRequests);
  schema.Action("AcceptFriendRequest", &AccountSDKExample::AcceptFriendRequest);
  schema.Action("DeclineFriendRequest", &AccountSDKExample::DeclineFriendRequest);
  schema.Action("GetFriends", &AccountSDKExample::GetFriends);
  schema.Action("GetFacebookFriends", &AccountSDKExample::GetFacebookFriends);
  schema.Action("GetFriendsData", &AccountSDKExample::GetFriendsData);
  schema.Action("Close", &AccountSDKExample::Close);
}

void AccountSDKExample::OnCreate() {
  // Released with the panel, so that a closed panel hears nothing more.
  ListenWhileAlive(AccountSystem::OnInitialised, &AccountSDKExample::Initialise);
  ListenWhileAlive(AccountSystem::OnLoggedIn, &AccountSDKExample::OnLoggedIn);
  ListenWhileAlive(AccountSystem::OnLogInFailed, &AccountSDKExample::OnLogInFailed);
  ListenWhileAlive(AccountSystem::OnLoggedOut, &AccountSDKExample::OnLoggedOut);
  ListenWhileAlive(AccountSystem::OnAccountConnect, &AccountSDKExample::OnAccountConnected);
  ListenWhileAlive(AccountSystem::OnAccountConnectFailed,
                   &AccountSDKExample::OnAccountConnectFailed);
  // From here on the listeners only add a line to the log; no button depends on these events.
  ListenWhileAlive(AccountSystem::OnPublicDataRead,
                   [this] { AddLog("User public data read successfully"); });
  ListenWhileAlive(AccountSystem::OnPublicDataReadFailed, [this](const std::string& error) {
    AddLog("User public data read failed " + error);
  });
  ListenWhileAlive(AccountSystem::OnPrivateDataRead,
                   [this] { AddLog("User private data read successfully"); });
  ListenWhileAlive(AccountSystem::OnPrivateDataReadFailed, [this](const std::string& error) {
    AddLog("User private data read failed " + error);
  });
  ListenWhileAlive(AccountSystem::OnFriendsDataRetrieved,
                   [this] { AddLog("Friends data retrieved successfully"); });
  ListenWhileAlive(AccountSystem::OnFriendsDataRetrieveFailed, [this](const std::string& error) {
    AddLog("Friends data retrieve failed " + error);
  });
  ListenWhileAlive(AccountSystem::OnFriendAdded, [this](const std::string& guid) {
    AddLog("Friend successfully added: " + guid);
  });
  ListenWhileAlive(AccountSystem::OnFriendAddFailed, [this](const std::string& error) {
    AddLog("Friend failed to be added: " + error);
  });
  ListenWhileAlive(AccountSystem::OnFriendRemoved, [this](const std::string& guid) {
    AddLog("Friend successfully removed: " + guid);
  });
  ListenWhileAlive(AccountSystem::OnFriendRemoveFailed, [this](const std::string& error) {
    AddLog("Friend failed to be removed: " + error);
  });
  // The library may have been initialised before this panel was created, and then the panel has
  // missed OnInitialised. Without this call the buttons would not reflect who is signed in until
  // the next sign-in event.
  if (AccountSystem::Instance && AccountSystem::Instance->Initialised) Initialise();
}

// The line break goes in front of the text, not after it, and not at the start of an empty log:
// "a" and then "b" give "a", a break, "b". With newline false the text continues the last line.
void AccountSDKExample::AddLog(std::string_view text, bool newline) {
  if (newline && !log.empty()) log += '\n';
  log += text;
  // Cuts at a line break, so that the log still begins with a whole line. At 6,100 characters the
  // search starts at 100; a break found at 130 removes 131 characters and leaves 5,969. If there
  // is no break from there on, find returns npos, adding 1 wraps it to 0, and nothing is erased
  // until a later line brings one.
  if (log.size() > kLogLimit) log.erase(0, log.find('\n', log.size() - kLogLimit) + 1);
  m_logOutput->SetText(log);
  m_logScrollArea->SetNormalizedPosition(1);
}

// Reached from the library's event or straight from OnCreate. It asks the library about each
// platform in turn, so the buttons are right whatever state they had before, but logs only the
// platforms that are signed in.
void AccountSDKExample::Initialise() {
  AddLog("SDK Initialised");
  if (!AccountSystem::Instance) return;
  // The braced entries take their type from the first one, so whichever entry leads the list has
  // to spell out std::pair.
  for (const auto& [platform, line] : {std::pair(Facebook, "Logged in with Facebook"),
                                       {Google, "Logged in with Google"},
                                       {GameCenter, "Logged in with GameCenter"},
                                       {AppleID, "Logged in with Apple ID"}}) {
    const bool isSignedIn = AccountSystem::Instance->IsLoggedInToPlatform(platform);
    SetSignedIn(platform, isSignedIn);
    if (isSignedIn) AddLog(line);
  }
}

// Leaves one button of the platform's pair usable: logout when signed in, login when not. The
// other platforms' buttons are not touched.
void AccountSDKExample::SetSignedIn(AccountPlatform platform, bool isSignedIn) {
  const auto [login, logout] = [&]() -> std::pair<Ref<Button>, Ref<Button>> {
    switch (platform) {
      case Facebook:
        return {m_fbLoginButton, m_fbLogoutButton};
      case Google:
        return {m_googleLoginButton, m_googleLogoutButton};
      case GameCenter:
        return {m_gameCenterLoginButton, m_gameCenterLogoutButton};
      case AppleID:
        return {m_appleIdLoginButton, m_appleIdLogoutButton};
      case None:
        break;
    }
    return {};
  }();
  // None has no buttons and arrives here as two null references, so it changes nothing.
  if (!login || !logout) return;
  login->SetInteractable(!isSignedIn);
  logout->SetInteractable(isSignedIn);
}

// Reads the guid from CurrentUser, so the library has to set the user before it raises this event.
void AccountSDKExample::OnLoggedIn(AccountPlatform platform) {
  SetSignedIn(platform, true);
  AddLog(fmt::format("{} login succeeded! {}", EnumName(platform),
                     AccountSystem::Instance->CurrentUser->GlobalGuid()));
}

// Leaves the buttons alone: the platform is still signed out, and its login button stays available
// for another try.
void AccountSDKExample::OnLogInFailed(AccountPlatform platform, const std::string& errorMessage) {
  AddLog(fmt::format("{} login failed! {}", EnumName(platform), errorMessage));
}

// Switches this platform only, since a player can be signed in to several at once, as Initialise
// allows for.
void AccountSDKExample::OnLoggedOut(AccountPlatform platform) {
  SetSignedIn(platform, false);
  AddLog(fmt::format("{} logged out!", EnumName(platform)));
}

// Connecting a platform counts as being signed in to it, so the buttons change just as they do
// after a login.
void AccountSDKExample::OnAccountConnected(AccountPlatform platform) {
  SetSignedIn(platform, true);
  AddLog(fmt::format("{} connect successful!", EnumName(platform)));
}

void AccountSDKExample::OnAccountConnectFailed(AccountPlatform platform,
                                               const std::string& errorMessage) {
  AddLog(fmt::format("{} connect failed! {}", EnumName(platform), errorMessage));
}

// This and the seven actions below only pass on the request. The buttons change when the library
// raises an event such as OnLoggedIn or OnLoggedOut, not on the click.
void AccountSDKExample::LogInToFacebook() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogIn(Facebook); });
}
void AccountSDKExample::LogInToGoogle() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogIn(Google); });
}
void AccountSDKExample::LogInToGameCenter() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogIn(GameCenter); });
}
void AccountSDKExample::LogInToAppleID() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogIn(AppleID); });
}
void AccountSDKExample::LogOutFacebook() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogOut(Facebook); });
}
void AccountSDKExample::LogOutGoogle() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogOut(Google); });
}
void AccountSDKExample::LogOutGameCenter() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogOut(GameCenter); });
}
void AccountSDKExample::LogOutAppleID() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogOut(AppleID); });
}

// The braces make a list of one, so slot 2 goes out as {2} through the same library call as a
// fetch of all slots. The slot is passed on unchecked. The outcome comes through the events
// subscribed to in OnCreate, whose log lines do not say which slot was read.
void AccountSDKExample::FetchPublicData(int slot) {
  WithAccounts([slot](AccountSystem& accounts) { accounts.FetchPublicData({slot}); });
}

void AccountSDKExample::FetchPublicDataAll() {
  WithAccounts([](AccountSystem& accounts) { accounts.FetchPublicData(kAllSlots); });
}

void AccountSDKExample::FetchPrivateData(int slot) {
  WithAccounts([slot](AccountSystem& accounts) { accounts.FetchPrivateData({slot}); });
}

void AccountSDKExample::FetchPrivateDataAll() {
  WithAccounts([](AccountSystem& accounts) { accounts.FetchPrivateData(kAllSlots); });
}

void AccountSDKExample::UpdatePublicDataAll() {
  WithAccounts([this](AccountSystem& accounts) {
    // All four slots are updated first and then committed together, so there is one answer to log
    // rather than four.
    for (const int slot : kAllSlots) accounts.UpdatePublicData(slot, std::string(kUpdatedData));
    // The answer may come after Close has destroyed the panel. Both callbacks use this, so they
    // are wrapped in WhileAlive.
    accounts.CommitData(WhileAlive([this] { AddLog("Successfully updated all public data"); }),
                        WhileAlive([this](const std::string& error) {
                          AddLog("Error when committing public data: " + error);
                        }));
  });
}

void AccountSDKExample::UpdatePrivateDataAll() {
  WithAccounts([this](AccountSystem& accounts) {
    for (const int slot : kAllSlots) accounts.UpdatePrivateData(slot, std::string(kUpdatedData));
    // CommitData is not told which kind of data it commits; the log says "private" only because
    // this action has just updated private data.
    accounts.CommitData(WhileAlive([this] { AddLog("Successfully updated all private data"); }),
                        WhileAlive([this](const std::string& error) {
                          AddLog("Error when committing private data: " + error);
                        }));
  });
}

void AccountSDKExample::RefreshFBFriends() {
  WithAccounts([this](AccountSystem& accounts) {
    accounts.RefreshFacebookFriends(
        WhileAlive([this] { AddLog("Successfully refreshed Facebook friends"); }),
        WhileAlive([this](const std::string& error) {
          AddLog("Error when refreshing Facebook friends: " + error);
        }));
  });
}

void AccountSDKExample::UpdateGCFriends() {
  WithAccounts([this](AccountSystem& accounts) {
    accounts.UpdateGameCenterFriends(
        WhileAlive([this] { AddLog("Successfully updated GameCenter friends"); }),
        WhileAlive([this](const std::string& error) {
          AddLog("Error when updating GameCenter friends: " + error);
        }));
  });
}

// Friends. Additions and removals report through the library's events; the rest report nothing.

std::string AccountSDKExample::GuidOr(const std::string& given) const {
  // A guid passed by the caller wins; the input field is read only when that is empty. With an
  // empty argument and " abc " in the field the result is "abc". Without a field the result is the
  // empty guid itself.
  if (!given.empty() || !m_friendGuidInput) return given;
  // Ends an edit in progress before the text is read, so that the field is no longer changing
  // under it.
  if (m_friendGuidInput->IsEditing()) m_friendGuidInput->EndEdit();
  return std::string(engine::Trim(m_friendGuidInput->GetText()));
}

// GuidOr runs inside the operation, so without a library instance the input field is neither read
// nor taken out of editing. The other friend actions below work the same way.
void AccountSDKExample::AddFriend(const std::string& globalGuid) {
  WithAccounts([&](AccountSystem& accounts) { accounts.AddFriend(GuidOr(globalGuid)); });
}

void AccountSDKExample::RemoveFriend(const std::string& globalGuid) {
  WithAccounts([&](AccountSystem& accounts) { accounts.RemoveFriend(GuidOr(globalGuid)); });
}

void AccountSDKExample::MakeFriendRequest(const std::string& friendGuid) {
  WithAccounts([&](AccountSystem& accounts) { accounts.MakeFriendRequest(GuidOr(friendGuid)); });
}

void AccountSDKExample::AcceptFriendRequest(const std::string& friendGuid) {
  WithAccounts([&](AccountSystem& accounts) { accounts.AcceptFriendRequest(GuidOr(friendGuid)); });
}

void AccountSDKExample::DeclineFriendRequest(const std::string& friendGuid) {
  WithAccounts([&](AccountSystem& accounts) { accounts.DeclineFriendRequest(GuidOr(friendGuid)); });
}

void AccountSDKExample::GetFriendRequests() {
  WithAccounts([this](AccountSystem& accounts) {
    accounts.GetFriendRequests(WhileAlive([this](const AccountSystem::Texts& requests) {
      AddLog("Current Friend Requests: ", false);
      // Written as i + 1 < size() because size() is unsigned: on an empty list size() - 1 would
      // wrap to a huge number and the loop would read past the end.
      for (size_t i = 0; i + 1 < requests.size(); ++i) AddLog(requests[i] + ", ", false);
      if (!requests.empty()) AddLog(requests.back());
    }));
  });
}

void AccountSDKExample::GetFriends() {
  WithAccounts([this](AccountSystem& accounts) {
    accounts.GetFriends(WhileAlive([this] { AddLog("Successfully retrieved friends"); }),
                        WhileAlive([this](const std::string& error) {
                          AddLog("Error when retrieving friends: " + error);
                        }));
  });
}

void AccountSDKExample::GetFacebookFriends() {
  WithAccounts([this](AccountSystem& accounts) {
    accounts.GetFacebookFriends(
        WhileAlive([this] { AddLog("Successfully retrieving Facebook friends"); }),
        WhileAlive([this](const std::string& error) {
          AddLog("Error when retrieving Facebook friends: " + error);
        }));
  });
}

void AccountSDKExample::GetFriendsData() {
  // Takes no callbacks, unlike the two actions above; the answer comes through
  // OnFriendsDataRetrieved or OnFriendsDataRetrieveFailed.
  WithAccounts([](AccountSystem& accounts) { accounts.GetFriendsData(kAllSlots); });
}

// Destroys the whole object, and the listeners end with it, so requests still under way add
// nothing to the log.
void AccountSDKExample::Close() { Object().Destroy(); }

void AccountSamplePanelButton::Describe(Schema<AccountSamplePanelButton>& schema) {
  schema.Required("panel", &AccountSamplePanelButton::panel);
  schema.Action("Open", &AccountSamplePanelButton::Open);
}

void AccountSamplePanelButton::Open() {
  // Outside debug mode, or before the controller exists, the click does nothing at all. The null
  // check also guards the call below.
  if (!platform::Settings::Get().IsDebug() || !AccountSystemController::instance) return;
  AccountSystemController::instance->ShowOnTop(panel);
}

}  // namespace game
