/*
 * Links the account library to the running game: sign-in requests go out through it, and its
 * events come back as fresh status flags, log lines and reads of the cloud data. A private data
 * read goes through a ledger, slotZeroAskedFor, and the account it was accepted for is kept in
 * readGuid. The push of the save checks readGuid first, so a sign-in has to lead to a read before
 * anything is written to private slot 0. Operations on the library do nothing while its object is
 * absent, and their results arrive later through events or logging callbacks.
 */
#include "accounts/bridge/account_system_controller.h"

#include <algorithm>

#include "accounts/bridge/sign_in_sheet.h"
#include "accounts/library/account_system.h"
#include "engine/content/schema.h"
#include "framework/save/game_state_controller.h"
#include "platform/services/local/local_sign_in.h"
#include "platform/services/remote_settings.h"

namespace game {
namespace {

using kestrova::AccountSystem;
using enum kestrova::AccountPlatform;

// Filler text for all four public slots and private slots 1 to 3; private slot 0 alone gets the
// save.
constexpr std::string_view kUpdatedData = "updated data";
const std::vector<int> kAllSlots = {0, 1, 2, 3};

// Dereferences without a check, so a caller must already know that Instance is set: through
// WithAccounts, its own test, or a non-empty CurrentGuid().
AccountSystem& Accounts() { return *AccountSystem::Instance; }

/// Calls the library when there is one; before the accounts' object exists nothing can be done.
template <class Operation>
void WithAccounts(Operation operation) {
  if (AccountSystem::Instance) operation(Accounts());
}

// The returned callback owns its text, so it may run long after the caller's string has gone.
kestrova::SuccessCallback Logging(std::string line) {
  return [line = std::move(line)] { log::Info("{}", line); };
}

// The error is appended directly, so the prefix has to bring its own separator, such as the ": "
// the callers end with.
kestrova::FailureCallback LoggingError(std::string prefix) {
  return [prefix = std::move(prefix)](const std::string& error) {
    log::Warning("{}{}", prefix, error);
  };
}

}  // namespace

void AccountSystemController::Describe(Schema<AccountSystemController>& schema) {
  schema.Required("signInSheet", &AccountSystemController::signInSheet);
  schema.Required("sheetContainer", &AccountSystemController::sheetContainer);
  schema.Readout("loggedInFacebook", &AccountSystemController::loggedInFacebook);
  schema.Readout("loggedInGoogle", &AccountSystemController::loggedInGoogle);
  schema.Readout("loggedInGameCenter", &AccountSystemController::loggedInGameCenter);
  schema.Readout("loggedInApple", &AccountSystemController::loggedInApple);
  schema.Action("LogInToFacebook", &AccountSystemController::LogInToFacebook);
  schema.Action("LogInToGoogle", &AccountSystemController::LogInToGoogle);
  schema.Action("LogInToGameCenter", &AccountSystemController::LogInToGameCenter);
  schema.Action("LoginToAppleId", &AccountSystemController::LoginToAppleId);
  schema.Action("LogOutFacebook", &AccountSystemController::LogOutFacebook);
  schema.Action("LogOutGoogle", &AccountSystemController::LogOutGoogle);
  schema.Action("LogOutGameCenter", &AccountSystemController::LogOutGameCenter);
  schema.Action("LogoutAppleId", &AccountSystemController::LogoutAppleId);
  schema.Action("FetchPrivateDataAll", &AccountSystemController::FetchPrivateDataAll);
  schema.Action("UpdatePrivateDataAll", &AccountSystemController::UpdatePrivateDataAll);
}

// The first controller wins: a later one returns before it can replace the instance or take over
// the name prompt. Persistence is set on the root, so the whole hierarchy above this component is
// kept, not just its own object.
void AccountSystemController::OnCreate() {
  if (instance) return;
  instance = *this;
  Object().Root().MakePersistent();
  platform::LocalSignIn::Get().askForName =
      WhileAlive([this](platform::SignInProvider provider,
                        std::function<void(std::optional<platform::SignInAnswer>)> answer) {
        AskForName(provider, std::move(answer));
      });
}

void AccountSystemController::Initialize() {
  // All listeners are attached before the Initialised check below, so the library's start is
  // noticed whether it came earlier or comes later.
  ListenWhileAlive(AccountSystem::OnInitialised, &AccountSystemController::InitializeServices);
  ListenWhileAlive(AccountSystem::OnLoggedIn, &AccountSystemController::OnLoggedIn);
  ListenWhileAlive(AccountSystem::OnLogInFailed, &AccountSystemController::OnLogInFailed);
  ListenWhileAlive(AccountSystem::OnLoggedOut, &AccountSystemController::OnLoggedOut);
  ListenWhileAlive(AccountSystem::OnAccountConnect, &AccountSystemController::OnAccountConnected);
  ListenWhileAlive(AccountSystem::OnAccountConnectFailed,
                   &AccountSystemController::OnAccountConnectFailed);
  ListenWhileAlive(AccountSystem::OnPublicDataRead, &AccountSystemController::OnPublicDataRead);
  ListenWhileAlive(AccountSystem::OnPublicDataReadFailed,
                   &AccountSystemController::OnPublicDataReadFailed);
  ListenWhileAlive(AccountSystem::OnPrivateDataRead, &AccountSystemController::OnPrivateDataRead);
  ListenWhileAlive(AccountSystem::OnPrivateDataReadFailed,
                   &AccountSystemController::OnPrivateDataReadFailed);
  ListenWhileAlive(AccountSystem::OnFriendsDataRetrieved,
                   &AccountSystemController::OnFriendsDataRetrieved);
  ListenWhileAlive(AccountSystem::OnFriendsDataRetrieveFailed,
                   &AccountSystemController::OnFriendsDataRetrieveFailed);
  // This is what drives the cloud push: each signal from the game state tries one, and
  // UpdatePrivateDataAll decides whether it may go ahead.
  ListenWhileAlive(GameStateController::OnCloudSaveDue,
                   &AccountSystemController::UpdatePrivateDataAll);

  // Covers a library that was ready before the listener above existed, whose event would otherwise
  // be missed.
  if (AccountSystem::Instance && Accounts().Initialised) InitializeServices();
  // Must be set before the fetch below, because OnPrivateDataRead ignores replies while it is
  // false.
  initialized = true;
  FetchPrivateDataAll();
}

void AccountSystemController::InitializeServices() {
  UpdateServiceStatus();
  AddLog("SDK Initialised");
  // The first entry names std::pair to fix the element type; the braced entries are converted to
  // it.
  for (const auto& [platform, line] : {std::pair(Facebook, "Logged in with Facebook"),
                                       {Google, "Logged in with Google"},
                                       {GameCenter, "Logged in with GameCenter"},
                                       {AppleID, "Logged in with Apple ID"}}) {
    if (!Accounts().IsLoggedInToPlatform(platform)) continue;
    AddLog(line);
    UpdateServiceStatus();
    // One fetch per signed-in platform. With Facebook and Google both signed in, the current GUID
    // is entered in slotZeroAskedFor twice here, and each accepted read takes out one entry.
    FetchPrivateDataAll();
  }
}

// Without a library object the flags keep their last values rather than turning false.
void AccountSystemController::UpdateServiceStatus() {
  if (!AccountSystem::Instance) return;
  loggedInFacebook = Accounts().IsLoggedInToPlatform(Facebook);
  loggedInGoogle = Accounts().IsLoggedInToPlatform(Google);
  loggedInGameCenter = Accounts().IsLoggedInToPlatform(GameCenter);
  loggedInApple = Accounts().IsLoggedInToPlatform(AppleID);
}

// The newline argument has no effect; each call writes one log entry.
void AccountSystemController::AddLog(std::string_view text, bool /*newline*/) {
  log::Info("{}", text);
}

void AccountSystemController::AskForName(
    platform::SignInProvider provider,
    std::function<void(std::optional<platform::SignInAnswer>)> answer) {
  // One sheet at a time. Destroying an unanswered sheet answers its sign-in with nothing, so the
  // earlier request ends as cancelled instead of being left waiting.
  if (openSheet) openSheet->Object().Destroy();
  openSheet = Instantiate(signInSheet.Get(), sheetContainer);
  openSheet->Ask(provider, std::move(answer));
}

// Signing in and out.

void AccountSystemController::LogInToFacebook() {
  // Only starts the sign-in. The outcome comes through OnLoggedIn or OnLogInFailed, which refresh
  // the flags; the same holds for the other platforms below.
  WithAccounts([](AccountSystem& accounts) { accounts.LogIn(Facebook); });
}
void AccountSystemController::LogInToGoogle() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogIn(Google); });
}
void AccountSystemController::LogInToGameCenter() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogIn(GameCenter); });
}
void AccountSystemController::LoginToAppleId() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogIn(AppleID); });
}
void AccountSystemController::LogOutFacebook() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogOut(Facebook); });
}
void AccountSystemController::LogOutGoogle() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogOut(Google); });
}
void AccountSystemController::LogOutGameCenter() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogOut(GameCenter); });
}
void AccountSystemController::LogoutAppleId() {
  WithAccounts([](AccountSystem& accounts) { accounts.LogOut(AppleID); });
}

// The library's events.

void AccountSystemController::OnLoggedIn(AccountPlatform) {
  // The new account's copy has to be read before the save may be pushed to it, so a sign-in leads
  // straight to a fetch.
  UpdateServiceStatus();
  FetchPrivateDataAll();
}

void AccountSystemController::OnLogInFailed(AccountPlatform platform,
                                            const std::string& errorMessage) {
  UpdateServiceStatus();
  AddLog(fmt::format("{} login failed! {}", EnumName(platform), errorMessage));
}

// readGuid is left as it is. Once the player is signed out altogether, CurrentGuid() is empty and
// cannot equal a non-empty readGuid, so pushes are held back.
void AccountSystemController::OnLoggedOut(AccountPlatform platform) {
  UpdateServiceStatus();
  AddLog(fmt::format("{} logged out!", EnumName(platform)));
}

void AccountSystemController::OnAccountConnected(AccountPlatform platform) {
  UpdateServiceStatus();
  AddLog(fmt::format("{} connect successful!", EnumName(platform)));
  // A connect may have moved the player to another account, whose copy must be read first.
  if (CurrentGuid() != readGuid) FetchPrivateDataAll();
}

void AccountSystemController::OnAccountConnectFailed(AccountPlatform platform,
                                                     const std::string& errorMessage) {
  AddLog(fmt::format("{} connect failed! {}", EnumName(platform), errorMessage));
}

void AccountSystemController::OnPublicDataRead() { AddLog("User public data read successfully"); }

void AccountSystemController::OnPublicDataReadFailed(const std::string& error) {
  AddLog("User public data read failed " + error);
}

void AccountSystemController::OnPrivateDataReadFailed(const std::string& error) {
  AddLog("User private data read failed " + error);
}

void AccountSystemController::OnFriendsDataRetrieved() {
  AddLog("Friends data retrieved successfully");
}

void AccountSystemController::OnFriendsDataRetrieveFailed(const std::string& error) {
  AddLog("Friends data retrieve failed " + error);
}

// The data slots.

std::string AccountSystemController::CurrentGuid() {
  // The order matters: Accounts() needs the instance, and CurrentUser is read only once a sign-in
  // is confirmed.
  if (!AccountSystem::Instance || !Accounts().IsLoggedIn()) return {};
  return Accounts().CurrentUser->GlobalGuid();
}

void AccountSystemController::FetchPublicData(int slot) {
  WithAccounts([slot](AccountSystem& accounts) { accounts.FetchPublicData({slot}); });
}

void AccountSystemController::FetchPublicDataAll() {
  WithAccounts([](AccountSystem& accounts) { accounts.FetchPublicData(kAllSlots); });
}

void AccountSystemController::FetchPrivateData(int slot) {
  if (!AccountSystem::Instance) return;
  // Noted before the request goes out, so that even an immediate reply finds its entry. Other
  // slots are not noted, since their replies say nothing about the save.
  if (slot == 0 && Accounts().IsLoggedIn()) slotZeroAskedFor.push_back(CurrentGuid());
  Accounts().FetchPrivateData({slot});
}

void AccountSystemController::FetchPrivateDataAll() {
  if (!AccountSystem::Instance) return;
  // All slots include slot 0, so this fetch always counts as asking for it when someone is signed
  // in.
  if (Accounts().IsLoggedIn()) slotZeroAskedFor.push_back(CurrentGuid());
  Accounts().FetchPrivateData(kAllSlots);
}

void AccountSystemController::UpdatePublicDataAll() {
  WithAccounts([](AccountSystem& accounts) {
    // The four slots are updated first and then sent with a single commit.
    for (const int slot : kAllSlots) accounts.UpdatePublicData(slot, std::string(kUpdatedData));
    accounts.CommitData(Logging("Successfully updated all public data"),
                        LoggingError("Error when committing public data: "));
  });
}

// The push is allowed only for the account read last. If A was read and the player moves to B,
// CurrentGuid() is B while readGuid is still A, so the push waits until B's slot 0 has been read.
// The separate test for an empty readGuid is needed because, signed out and before any read, both
// GUIDs are empty and would compare equal.
void AccountSystemController::UpdatePrivateDataAll() {
  AddLog("Escaping json");
  if (!AccountSystem::Instance || !GameStateController::instance) return;
  // Until this account's copy has been read and compared, it must not be overwritten.
  if (readGuid.empty() || CurrentGuid() != readGuid) {
    AddLog("The cloud save waits until this account's copy has been read");
    return;
  }
  AccountSystem& accounts = Accounts();
  accounts.UpdatePrivateData(0, SaveStore().GetSaveFileAsString());
  for (const int slot : {1, 2, 3}) accounts.UpdatePrivateData(slot, std::string(kUpdatedData));
  accounts.CommitData(Logging("Successfully updated all private data"),
                      LoggingError("Error when committing private data: "));
}

// Accepts a read only if the signed-in account has an outstanding request for slot 0. When the
// remote setting turns cloud saves off, it returns before touching readGuid, so an account not yet
// read stays closed to pushes.
void AccountSystemController::OnPrivateDataRead() {
  AddLog("User cloud save data read successfully");
  if (!initialized || !platform::RemoteSettings::Get().GetBool("FeatureCloudSaveEnabled", true)) {
    return;
  }
  // The library hands over only replies for the account that is signed in; one that did not
  // ask for slot 0 says nothing of the copy there.
  const std::string guid = CurrentGuid();
  const auto asked = std::ranges::find(slotZeroAskedFor, guid);
  if (guid.empty() || asked == slotZeroAskedFor.end()) return;
  // Removes a single entry, not all that match: with A, A, B noted, a read for A leaves A, B for
  // the replies still to come.
  slotZeroAskedFor.erase(asked);
  readGuid = guid;

  // A restore that was taken waits for its restart; a further read must not take another.
  if (!SaveStore().AwaitsRestart()) RestoreFromCloud();
  SaveStore().SetCloudSaveAvailable();
}

// Relies on the caller having found a non-empty GUID, which means that CurrentUser is there to be
// read.
void AccountSystemController::RestoreFromCloud() {
  const std::optional<std::string>& copy = Accounts().CurrentUser->PrivateData[0].Data;
  // A missing or empty copy leaves the local save alone. The caller has already set readGuid, so
  // the next push can create the account's first copy.
  if (!copy || copy->empty()) {
    log::Warning("The account has no cloud save yet");
    return;
  }
  SaveStore().OverrideSaveFileWithString(*copy);
}

// Friends.

void AccountSystemController::RefreshFBFriends() {
  WithAccounts([](AccountSystem& accounts) {
    // Unlike the fetches, this reports through the two callbacks passed in, not through the events
    // attached in Initialize.
    accounts.RefreshFacebookFriends(Logging("Successfully refreshed Facebook friends"),
                                    LoggingError("Error when refreshing Facebook friends: "));
  });
}

void AccountSystemController::UpdateGCFriends() {
  WithAccounts([](AccountSystem& accounts) {
    accounts.UpdateGameCenterFriends(Logging("Successfully updated GameCenter friends"),
                                     LoggingError("Error when updating GameCenter friends: "));
  });
}

void AccountSystemController::GetFriends() {
  WithAccounts([](AccountSystem& accounts) {
    accounts.GetFriends(Logging("Successfully retrieved friends"),
                        LoggingError("Error when retrieving friends: "));
  });
}

void AccountSystemController::GetFacebookFriends() {
  WithAccounts([](AccountSystem& accounts) {
    accounts.GetFacebookFriends(Logging("Successfully retrieving Facebook friends"),
                                LoggingError("Error when retrieving Facebook friends: "));
  });
}

void AccountSystemController::GetFriendsData() {
  // No callbacks here: the result arrives through OnFriendsDataRetrieved or
  // OnFriendsDataRetrieveFailed.
  WithAccounts([](AccountSystem& accounts) { accounts.GetFriendsData(kAllSlots); });
}

}  // namespace game
