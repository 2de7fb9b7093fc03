#pragma once

#include "accounts/library/account_types.h"
#include "framework/engine_names.h"

namespace engine {
class InputField;
class ScrollView;
}  // namespace engine

namespace game {

/// A debug panel over the account library: a button for each operation, and a log of what the
/// library reports. It exists in debug builds only.
class AccountSDKExample : public Component {
 public:
  using AccountPlatform = kestrova::AccountPlatform;

  static void Describe(Schema<AccountSDKExample>& schema);

  void OnCreate() override;

  void AddLog(std::string_view text, bool newline = true);
  void Initialise();

  void LogInToFacebook();
  void LogInToGoogle();
  void LogInToGameCenter();
  void LogInToAppleID();
  void LogOutFacebook();
  void LogOutGoogle();
  void LogOutGameCenter();
  void LogOutAppleID();
  void FetchPublicData(int slot);
  void FetchPublicDataAll();
  void FetchPrivateData(int slot);
  void FetchPrivateDataAll();
  void UpdatePublicDataAll();
  void UpdatePrivateDataAll();
  void RefreshFBFriends();
  void UpdateGCFriends();
  void AddFriend(const std::string& globalGuid);
  void RemoveFriend(const std::string& globalGuid);
  void MakeFriendRequest(const std::string& friendGuid);
  void GetFriendRequests();
  void AcceptFriendRequest(const std::string& friendGuid);
  void DeclineFriendRequest(const std::string& friendGuid);
  void GetFriends();
  void GetFacebookFriends();
  void GetFriendsData();
  void Close();

 private:
  void SetSignedIn(AccountPlatform platform, bool isSignedIn);
  /// The GUID given, or else the one typed into the panel's field.
  std::string GuidOr(const std::string& given) const;

  void OnLoggedIn(AccountPlatform platform);
  void OnLogInFailed(AccountPlatform platform, const std::string& errorMessage);
  void OnLoggedOut(AccountPlatform platform);
  void OnAccountConnected(AccountPlatform platform);
  void OnAccountConnectFailed(AccountPlatform platform, const std::string& errorMessage);

  Ref<Button> m_fbLoginButton, m_googleLoginButton, m_gameCenterLoginButton, m_appleIdLoginButton;
  Ref<Button> m_fbLogoutButton, m_googleLogoutButton, m_gameCenterLogoutButton,
      m_appleIdLogoutButton;
  Ref<Text> m_logOutput;
  Ref<engine::ScrollView> m_logScrollArea;
  /// Where a tester types the GUID that the friend buttons act on.
  Ref<engine::InputField> m_friendGuidInput;
  std::string log;
};

/// Opens the account panel, in debug builds.
class AccountSamplePanelButton : public Component {
 public:
  static void Describe(Schema<AccountSamplePanelButton>& schema);

  void Open();

 private:
  Template<AccountSDKExample> panel;
};

}  // namespace game
