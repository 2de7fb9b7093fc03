#pragma once

#include "accounts/library/account_system_api_settings.h"
#include "accounts/library/account_types.h"
#include "engine/core/json.h"

/// The documents that are posted to the account server.
namespace kestrova {

using engine::Json;

namespace AuthenticationType {
inline constexpr const char* FacebookToken = "fbtoken";
inline constexpr const char* GoogleTokenId = "googletokenid";
inline constexpr const char* GameCenter = "gcpublickey";
inline constexpr const char* ACSToken = "token";
}  // namespace AuthenticationType

struct ISerialisableRequest {
  virtual ~ISerialisableRequest() = default;
  virtual Json ToJsonObject(const AccountSystemAPISettings& context) const = 0;
};

/// A document with the "auth" block that proves the API key.
struct CommonRequest : ISerialisableRequest {
  explicit CommonRequest(std::string authType = "") : AuthType(std::move(authType)) {}

  Json ToJsonObject(const AccountSystemAPISettings& context) const override;
  /// Fills the block.
  virtual void Serialise(Json& auth, const AccountSystemAPISettings& context) const;

  std::string GlobalGuid;
  std::string BID;
  std::string AuthType;
};

/// Made on behalf of a signed-in user.
struct AuthenticatedRequest : CommonRequest {
  AuthenticatedRequest() : CommonRequest(AuthenticationType::ACSToken) {}

  void Serialise(Json& auth, const AccountSystemAPISettings& context) const override;

  std::string AccessToken;
};

/// Carries one of the payloads below, and signs it.
struct AuthenticatedRequestWithPayload : AuthenticatedRequest {
  AuthenticatedRequestWithPayload(const AuthenticatedRequest& sender, Json payload)
      : AuthenticatedRequest(sender), PayloadRequest(std::move(payload)) {}

  Json ToJsonObject(const AccountSystemAPISettings& context) const override;

  Json PayloadRequest;
};

struct FacebookRequest : CommonRequest {
  explicit FacebookRequest(std::string token)
      : CommonRequest(AuthenticationType::FacebookToken), FBToken(std::move(token)) {}

  void Serialise(Json& auth, const AccountSystemAPISettings& context) const override;

  std::string FBToken;
};

struct RegisterGoogleRequest : CommonRequest {
  explicit RegisterGoogleRequest(std::string token)
      : CommonRequest(AuthenticationType::GoogleTokenId), IdToken(std::move(token)) {}

  void Serialise(Json& auth, const AccountSystemAPISettings& context) const override;

  std::string IdToken;
};

/// What a server needs to verify a Game Center player, or the reason why there is none.
struct GameCenterIdentity {
  std::string publicKeyUrl;
  std::string signature;
  std::string salt;
  std::string timestamp;
  std::string error;
};

struct RegisterGameCenterRequest : CommonRequest {
  RegisterGameCenterRequest(GameCenterIdentity identity, std::string playerId)
      : CommonRequest(AuthenticationType::GameCenter),
        identity(std::move(identity)),
        GKPlayerId(std::move(playerId)) {}

  void Serialise(Json& auth, const AccountSystemAPISettings& context) const override;

  GameCenterIdentity identity;
  std::string GKPlayerId;
};

struct RegisterAppleIDRequest : CommonRequest {
  explicit RegisterAppleIDRequest(std::string token) : IdToken(std::move(token)) {}

  void Serialise(Json& auth, const AccountSystemAPISettings& context) const override;

  std::string IdToken;
};

/// The signed-in user to whose account another platform is added.
struct ConnectAccountSource {
  std::string ID;
  AccountPlatform Platform;
};

struct ConnectAccountRequest : ISerialisableRequest {
  ConnectAccountRequest(const CommonRequest& request, ConnectAccountSource source)
      : RegisterRequest(request), ConnectSource(std::move(source)) {}

  Json ToJsonObject(const AccountSystemAPISettings& context) const override;

  const CommonRequest& RegisterRequest;
  ConnectAccountSource ConnectSource;
};

/// Asks for the id under which another user takes friend requests.
struct GetRequestIdRequest : ISerialisableRequest {
  explicit GetRequestIdRequest(std::string globalGuid) : GlobalGuid(std::move(globalGuid)) {}

  Json ToJsonObject(const AccountSystemAPISettings& context) const override;

  std::string GlobalGuid;
};

// Payloads

/// A user whose public slots are wanted.
struct FetchDataItemRequest {
  std::string ID;
  std::string BID;
};

struct FetchDataRequest {
  Json ToJsonObject() const;

  /// Each is asked for of every user in `DataItems`.
  std::vector<int> PublicSlots;
  std::vector<FetchDataItemRequest> DataItems;
  std::vector<int> PrivateSlots;
};

/// The slots that are marked as updated.
Json UpdateDataRequest(const DataSlots& publicData, const DataSlots& privateData);
Json UpdateGameCenterFriendsRequest(const std::vector<std::string>& friends);
/// For adding and removing a friend, and for accepting and declining a request.
Json FriendRequest(std::string_view friendGlobalGuid);
Json AddFriendRequestRequest(std::string_view friendRequestId);

}  // namespace kestrova
