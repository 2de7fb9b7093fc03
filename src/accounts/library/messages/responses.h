#pragma once

#include "accounts/library/account_types.h"
#include "engine/core/json.h"

/// The account server's replies. Each `Deserialise` throws `JsonError` when a member is missing.
namespace kestrova {

struct RegisterResponse {
  void Deserialise(const engine::Json& json);

  std::string BID;
  std::string Token;
  std::string GlobalGuid;
};

using ConnectResponse = RegisterResponse;

/// One user's public slots.
struct PublicDataResponse {
  std::string ID;
  std::string BID;
  SlotTexts Data;
};

struct FetchDataResponse {
  void Deserialise(const engine::Json& json);

  /// The public slots that the request asked for, which the reply must have.
  std::vector<int> askedSlots;
  std::vector<PublicDataResponse> PublicData;
  SlotTexts PrivateData;
};

struct GetFriendsResponse {
  void Deserialise(const engine::Json& json);

  /// Global GUIDs.
  std::vector<std::string> Friends;
};

struct GetFacebookFriendsResponse {
  void Deserialise(const engine::Json& json);

  std::vector<AccountSystemFriend> Friends;
};

struct GetFriendRequestsResponse {
  void Deserialise(const engine::Json& json);

  /// The global GUIDs of those who ask.
  std::vector<std::string> Requests;
};

struct GetRequestIdResponse {
  void Deserialise(const engine::Json& json) { RequestId = json["request_id"].AsString(); }

  std::string RequestId;
};

/// Nothing for a value that is not a string.
std::optional<std::string> TextOf(const engine::Json& value);

}  // namespace kestrova
