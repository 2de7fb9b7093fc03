#include "accounts/library/account_system_user.h"

#include <algorithm>

#include "accounts/library/messages/responses.h"
#include "accounts/library/secure_prefs.h"
#include "engine/core/enum_names.h"
#include "platform/codec/encoding.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/preferences.h"

namespace kestrova {
namespace {

using engine::Json;
using enum AccountPlatform;

constexpr std::string_view ACCESS_TOKEN_KEY = "acs_access_token";
constexpr std::string_view BID_KEY = "acs_bid";
constexpr std::string_view GLOBAL_GUID_KEY = "acs_global_guid";
constexpr std::string_view PRIMARY_ACCOUNT_KEY = "acs_primary_account";
constexpr std::string_view FRIENDS_KEY = "acs_friends";
constexpr std::string_view GOOGLE_IDTOKEN_KEY = "acs_google_idtoken";
constexpr int NOT_AUTHENTICATED_FLAG = 0;
constexpr int AUTHENTICATED_FLAG = 1;

struct PlatformKeys {
  AccountPlatform platform;
  std::string_view authenticated;
  std::string_view userId;
};

constexpr PlatformKeys kPlatformKeys[] = {
    {Facebook, "acs_facebook_authenticated", "acs_facebook_id"},
    {Google, "acs_google_authenticated", "acs_google_userid"},
    {GameCenter, "acs_gamecenter_authenticated", "acs_gamecenter_id"},
    {AppleID, "acs_appleid_authenticated", "acs_appleid_userid"},
};

constexpr const char* kSecretsKeyName = "acs_secrets";
constexpr size_t kRawKeyBytes = 32;

platform::Preferences& Prefs() { return platform::Preferences::Get(); }

/// Not for `None`.
const PlatformKeys& KeysOf(AccountPlatform platform) {
  return *std::ranges::find(kPlatformKeys, platform, &PlatformKeys::platform);
}

std::string ReadSecret(std::string_view key) { return SecurePrefs(kSecretsKeyName).GetString(key); }

void WriteSecret(std::string_view key, std::string_view value) {
  SecurePrefs(kSecretsKeyName, platform::ToHex(platform::SecureRandomBytes(kRawKeyBytes)))
      .SetString(key, value);
}

void SetPrimaryAccount(AccountPlatform platform) {
  Prefs().SetString(PRIMARY_ACCOUNT_KEY, engine::EnumName(platform));
}

}  // namespace

AccountSystemUser::AccountSystemUser() : m_accessToken(ReadSecret(ACCESS_TOKEN_KEY)) {
  LoadFriends();
}

AccountPlatform AccountSystemUser::PrimaryAccount() const {
  return engine::ParseEnum<AccountPlatform>(Prefs().GetString(PRIMARY_ACCOUNT_KEY)).value_or(None);
}

bool AccountSystemUser::IsLoggedInTo(AccountPlatform platform) const {
  return platform != None && Prefs().GetInt(KeysOf(platform).authenticated) == AUTHENTICATED_FLAG;
}

bool AccountSystemUser::IsLoggedInToAnyOtherPlatform(AccountPlatform platform) const {
  return platform != None && !IsLoggedInTo(platform) &&
         std::ranges::any_of(kPlatformKeys,
                             [&](auto& keys) { return IsLoggedInTo(keys.platform); });
}

void AccountSystemUser::UpdateAuthenticatedWithPlatform(AccountPlatform platform,
                                                        bool authenticated) {
  if (platform == None) return;
  if (authenticated) {
    if (!IsLoggedIn()) SetPrimaryAccount(platform);
    Prefs().SetInt(KeysOf(platform).authenticated, AUTHENTICATED_FLAG);
    return;
  }
  ClearPlatformData(platform);
  Prefs().SetInt(KeysOf(platform).authenticated, NOT_AUTHENTICATED_FLAG);
  const auto next =
      std::ranges::find_if(kPlatformKeys, [&](auto& keys) { return IsLoggedInTo(keys.platform); });
  SetPrimaryAccount(next == std::end(kPlatformKeys) ? None : next->platform);
}

void AccountSystemUser::ClearPlatformData(AccountPlatform platform) {
  Prefs().Delete(KeysOf(platform).authenticated);
  Prefs().Delete(KeysOf(platform).userId);
  if (platform == Google) Prefs().Delete(GOOGLE_IDTOKEN_KEY);
  if (platform == Facebook) {
    for (AccountSystemFriend& one : m_friends) one.FacebookID.clear();
    SaveFriends();
  }
}

void AccountSystemUser::ClearAllUserData() {
  for (const PlatformKeys& keys : kPlatformKeys) ClearPlatformData(keys.platform);
  for (const auto key :
       {ACCESS_TOKEN_KEY, BID_KEY, GLOBAL_GUID_KEY, PRIMARY_ACCOUNT_KEY, FRIENDS_KEY}) {
    Prefs().Delete(key);
  }
  m_accessToken.clear();
  m_friends.clear();
}

std::string AccountSystemUser::BID() const { return Prefs().GetString(BID_KEY); }
std::string AccountSystemUser::GlobalGuid() const { return Prefs().GetString(GLOBAL_GUID_KEY); }
std::string AccountSystemUser::GoogleIdToken() const { return ReadSecret(GOOGLE_IDTOKEN_KEY); }

void AccountSystemUser::SetBID(std::string_view bid) { Prefs().SetString(BID_KEY, bid); }
void AccountSystemUser::SetGlobalGuid(std::string_view guid) {
  Prefs().SetString(GLOBAL_GUID_KEY, guid);
}
void AccountSystemUser::SetGoogleIdToken(std::string_view token) {
  WriteSecret(GOOGLE_IDTOKEN_KEY, token);
}

void AccountSystemUser::SetAccessToken(std::string token) {
  m_accessToken = std::move(token);
  WriteSecret(ACCESS_TOKEN_KEY, m_accessToken);
}

std::string AccountSystemUser::UserId(AccountPlatform platform) const {
  return platform == None ? "" : Prefs().GetString(KeysOf(platform).userId);
}

void AccountSystemUser::SetUserId(AccountPlatform platform, std::string_view id) {
  if (platform != None) Prefs().SetString(KeysOf(platform).userId, id);
}

bool AccountSystemUser::IsFriendsWith(std::string_view friendGlobalGuid) const {
  return std::ranges::count(m_friends, friendGlobalGuid, &AccountSystemFriend::GlobalGuid) > 0;
}

void AccountSystemUser::UpdateFriends(std::vector<AccountSystemFriend> friends) {
  m_friends = std::move(friends);
  SaveFriends();
}

void AccountSystemUser::SaveFriends() const {
  Json list = Json::Array();
  for (const AccountSystemFriend& one : m_friends) {
    list.Push(Json::Object(
        {{"global_guid", one.GlobalGuid}, {"facebook_id", one.FacebookID}, {"bid", one.BID}}));
  }
  Prefs().SetString(FRIENDS_KEY, list.Dump());
}

void AccountSystemUser::LoadFriends() {
  try {
    const Json list = Json::Parse(Prefs().GetString(FRIENDS_KEY, "[]"));
    for (const Json& one : list.AsArray()) {
      if (!one["global_guid"].IsString()) continue;
      m_friends.push_back({one["global_guid"].AsString(), TextOf(one["facebook_id"]).value_or(""),
                           TextOf(one["bid"]).value_or("")});
    }
  } catch (const engine::JsonError&) {
    // The server has the list too.
    m_friends.clear();
  }
}

}  // namespace kestrova
