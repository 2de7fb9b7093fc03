#pragma once

#include "accounts/library/account_types.h"
#include "engine/content/deferred.h"
#include "framework/controller.h"
#include "platform/services/local/local_sign_in.h"

namespace game {

class SignInSheet;

/// The game's side of the account: which platforms the player is signed in to, the sign-in
/// buttons, and the cloud copy of the save in private slot 0.
///
/// A cloud copy is only ever replaced by the save after it has been read for the signed-in
/// account, so that a save made on another account, or before the read, never overwrites it.
class AccountSystemController : public Controller {
 public:
  using AccountPlatform = kestrova::AccountPlatform;

  static void Describe(Schema<AccountSystemController>& schema);

  void OnCreate() override;
  void Initialize() override;

  void InitializeServices();
  void UpdateServiceStatus();
  bool IsInitialized() const { return initialized; }
  void AddLog(std::string_view text, bool newline = true);

  void LogInToFacebook();
  void LogInToGoogle();
  void LogInToGameCenter();
  void LoginToAppleId();
  void LogOutFacebook();
  void LogOutGoogle();
  void LogOutGameCenter();
  void LogoutAppleId();

  void FetchPublicData(int slot);
  void FetchPublicDataAll();
  void FetchPrivateData(int slot);
  void FetchPrivateDataAll();
  void UpdatePublicDataAll();
  /// The cloud push: the save's text into private slot 0, then a commit.
  void UpdatePrivateDataAll();
  void RefreshFBFriends();
  void UpdateGCFriends();
  void GetFriends();
  void GetFacebookFriends();
  void GetFriendsData();

  /// Shows a sheet above the popups.
  template <class T>
  Ref<T> ShowOnTop(const Template<T>& sheet) {
    return Instantiate(sheet, sheetContainer);
  }

  static inline Ref<AccountSystemController> instance;

  bool loggedInFacebook = false;
  bool loggedInGoogle = false;
  bool loggedInGameCenter = false;
  bool loggedInApple = false;

 private:
  void OnLoggedIn(AccountPlatform platform);
  void OnLogInFailed(AccountPlatform platform, const std::string& errorMessage);
  void OnLoggedOut(AccountPlatform platform);
  void OnAccountConnected(AccountPlatform platform);
  void OnAccountConnectFailed(AccountPlatform platform, const std::string& errorMessage);
  void OnPublicDataRead();
  void OnPublicDataReadFailed(const std::string& error);
  void OnPrivateDataRead();
  void OnPrivateDataReadFailed(const std::string& error);
  void OnFriendsDataRetrieved();
  void OnFriendsDataRetrieveFailed(const std::string& error);

  /// Restores the save from the signed-in account's slot 0, if that copy was played for longer.
  void RestoreFromCloud();
  /// The signed-in account's GUID; empty while signed out.
  static std::string CurrentGuid();
  /// Asks the player for a user name on the sheet.
  void AskForName(platform::SignInProvider provider,
                  std::function<void(std::optional<platform::SignInAnswer>)> answer);

  /// The accounts whose slot 0 has been asked for and not read yet.
  std::vector<std::string> slotZeroAskedFor;
  /// The account whose slot 0 was read last: the only one that the save may be pushed to.
  std::string readGuid;

  engine::Deferred<SignInSheet> signInSheet;
  Ref<SceneObject> sheetContainer;
  Ref<SignInSheet> openSheet;
};

}  // namespace game
