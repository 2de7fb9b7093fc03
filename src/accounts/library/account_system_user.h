#pragma once

#include "accounts/library/account_types.h"

namespace kestrova {

/// The signed-in state of the local user. It lives in the preferences, with the tokens enciphered,
/// so it outlasts the run without being saved.
class AccountSystemUser {
 public:
  AccountSystemUser();

  bool IsLoggedIn() const { return PrimaryAccount() != AccountPlatform::None; }
  /// The platform whose user id identifies the account.
  AccountPlatform PrimaryAccount() const;
  bool IsLoggedInTo(AccountPlatform platform) const;
  /// False while signed in to `platform` itself.
  bool IsLoggedInToAnyOtherPlatform(AccountPlatform platform) const;

  /// The first platform signed in to becomes the primary one. A sign-out forgets that platform's
  /// values and chooses the primary one anew.
  void UpdateAuthenticatedWithPlatform(AccountPlatform platform, bool authenticated);
  /// All but the data slots and the device's GUID.
  void ClearAllUserData();

  /// These three outlast a sign-out.
  const std::string& AccessToken() const { return m_accessToken; }
  std::string BID() const;
  std::string GlobalGuid() const;
  void SetAccessToken(std::string token);
  void SetBID(std::string_view bid);
  void SetGlobalGuid(std::string_view guid);

  /// The user's id on that platform; empty when there is none.
  std::string UserId(AccountPlatform platform) const;
  void SetUserId(AccountPlatform platform, std::string_view id);
  std::string GoogleIdToken() const;
  void SetGoogleIdToken(std::string_view token);

  const std::vector<AccountSystemFriend>& Friends() const { return m_friends; }
  bool IsFriendsWith(std::string_view friendGlobalGuid) const;
  /// Replaces the list and stores it.
  void UpdateFriends(std::vector<AccountSystemFriend> friends);

  /// In memory only.
  DataSlots PublicData;
  DataSlots PrivateData;

 private:
  void ClearPlatformData(AccountPlatform platform);
  void SaveFriends() const;
  void LoadFriends();

  /// Kept at hand, so that this run works even where the key storage does not.
  std::string m_accessToken;
  std::vector<AccountSystemFriend> m_friends;
};

}  // namespace kestrova
