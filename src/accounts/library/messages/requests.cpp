#include "accounts/library/messages/requests.h"

#include "accounts/library/account_system_utils.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "platform/device_info.h"

namespace kestrova {
namespace {

namespace protocol = net::account;

void SetUnlessEmpty(Json& object, std::string_view key, const std::string& value) {
  if (!value.empty()) object.Set(key, value);
}

void AddKeyHash(Json& auth, const AccountSystemAPISettings& context) {
  const std::string time = AccountSystemUtils::CurrentTimestamp();
  auth.Set("keyhash", protocol::GetKeyHash(context.APIKey(), time));
  auth.Set("time", time);
}

const std::string& BundleIdentifier() { return platform::DeviceInfo::Get().bundleIdentifier; }

}  // namespace

Json CommonRequest::ToJsonObject(const AccountSystemAPISettings& context) const {
  Json document;
  Serialise(document.Set("auth", Json::Object()), context);
  return document;
}

void CommonRequest::Serialise(Json& auth, const AccountSystemAPISettings& context) const {
  AddKeyHash(auth, context);
  auth.Set("device_guid", AccountSystemUtils::CurrentGUID());
  auth.Set("protocol_ver", protocol::PROTOCOL_VERSION);
  SetUnlessEmpty(auth, "auth_type", AuthType);
  SetUnlessEmpty(auth, "global_guid", GlobalGuid);
  SetUnlessEmpty(auth, "bid", BID);
}

void AuthenticatedRequest::Serialise(Json& auth, const AccountSystemAPISettings& context) const {
  CommonRequest::Serialise(auth, context);
  auth.Set("access_token", AccessToken);
}

Json AuthenticatedRequestWithPayload::ToJsonObject(const AccountSystemAPISettings& context) const {
  Json document = AuthenticatedRequest::ToJsonObject(context);
  Json& auth = *document.Find("auth");
  auth.Set("hmac",
           protocol::GetHMAC(context.APIKey(), auth["time"].AsString(), PayloadRequest.Dump()));
  document.Set(context.m_applicationId, PayloadRequest);
  return document;
}

void FacebookRequest::Serialise(Json& auth, const AccountSystemAPISettings& context) const {
  CommonRequest::Serialise(auth, context);
  auth.Set("fbtoken", FBToken);
}

void RegisterGoogleRequest::Serialise(Json& auth, const AccountSystemAPISettings& context) const {
  CommonRequest::Serialise(auth, context);
  auth.Set("client_id", context.GoogleClientID());
  auth.Set("id_token", IdToken);
}

void RegisterGameCenterRequest::Serialise(Json& auth,
                                          const AccountSystemAPISettings& context) const {
  CommonRequest::Serialise(auth, context);
  auth.Remove("time");
  auth.Remove("keyhash");
  auth.Set("time", identity.timestamp);
  auth.Set("keyhash", protocol::GetKeyHash(context.APIKey(), identity.timestamp));
  auth.Set("public_key_url", identity.publicKeyUrl);
  auth.Set("player_id", GKPlayerId);
  auth.Set("signature", identity.signature);
  auth.Set("salt", identity.salt);
  auth.Set("bundle_id", BundleIdentifier());
}

void RegisterAppleIDRequest::Serialise(Json& auth, const AccountSystemAPISettings& context) const {
  CommonRequest::Serialise(auth, context);
  auth.Set("id_token", IdToken);
  auth.Set("client_id", BundleIdentifier());
}

Json ConnectAccountRequest::ToJsonObject(const AccountSystemAPISettings& context) const {
  Json document = RegisterRequest.ToJsonObject(context);
  const std::string platformName = engine::ToLowerAscii(engine::EnumName(ConnectSource.Platform));
  document.Set("source", Json::Object({{"id", ConnectSource.ID}, {"platform", platformName}}));
  return document;
}

Json GetRequestIdRequest::ToJsonObject(const AccountSystemAPISettings& context) const {
  Json auth;
  AddKeyHash(auth, context);
  auth.Set("global_guid", GlobalGuid);
  return Json::Object({{"auth", auth}});
}

Json FetchDataRequest::ToJsonObject() const {
  Json users = Json::Array();
  for (const FetchDataItemRequest& item : DataItems) {
    Json user = Json::Object({{"id", item.ID}});
    SetUnlessEmpty(user, "bid", item.BID);
    users.Push(std::move(user));
  }
  Json payload = Json::Object();
  for (const int slot : PublicSlots) payload.Set(protocol::PublicSlotName(slot), users);
  if (!PrivateSlots.empty())
    payload.Set("p_data", Json::Array({PrivateSlots.begin(), PrivateSlots.end()}));
  return payload;
}

Json UpdateDataRequest(const DataSlots& publicData, const DataSlots& privateData) {
  Json payload = Json::Object();
  const auto addMarked = [&](const DataSlots& slots, std::string (*nameOf)(int)) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (slots[slot].IsUpdated) payload.Set(nameOf(slot), slots[slot].Data.value_or(""));
    }
  };
  addMarked(publicData, protocol::PublicSlotName);
  addMarked(privateData, protocol::PrivateSlotName);
  return payload;
}

Json UpdateGameCenterFriendsRequest(const std::vector<std::string>& friends) {
  return Json::Object({{"player_ids", Json::Array({friends.begin(), friends.end()})}});
}

Json FriendRequest(std::string_view friendGlobalGuid) {
  return Json::Object({{"friend_global_guid", friendGlobalGuid}});
}

Json AddFriendRequestRequest(std::string_view friendRequestId) {
  return Json::Object({{"friend_request_id", friendRequestId}});
}

}  // namespace kestrova
