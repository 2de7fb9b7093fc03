#pragma once

#include "backend/accounts/account_store.h"
#include "engine/core/json.h"

namespace backend {

/// What the account server does for each request. A refusal is thrown as `HttpRefusal`.
class AccountRoutes {
 public:
  AccountRoutes(const std::filesystem::path& databaseFile, std::string apiKey);

  std::string Answer(std::string_view path, std::string_view body);

 private:
  using Json = engine::Json;

  /// What a route needs besides the hash of the API key.
  enum class Proof { Nothing, AccessToken, SignedPayload };

  struct Request {
    const Json& Auth() const { return document["auth"]; }
    /// The account that the request is about.
    const std::string& Guid() const { return Auth()["global_guid"].AsString(); }
    const std::string& FriendGuid() const { return payload["friend_global_guid"].AsString(); }

    Json document;
    Json payload;
    /// The sign-in platform of a route that has one.
    std::string_view platform;
  };

  struct Route {
    std::string_view path;
    Proof proof;
    Json (AccountRoutes::*answer)(const Request&);
    std::string_view platform = {};
  };

  static const Route& RouteAt(std::string_view path);
  Request Verify(const Route& route, std::string_view body);
  /// The platform user that a sign-in names, with what proves it.
  struct Claim {
    PlatformUser user;
    std::string credential;
  };

  static Claim ClaimOf(const Request& request);
  /// Refuses the claim unless it proves a user who is linked already.
  void Authenticate(const Claim& claim);
  Json SignIn(const std::string& guid);

  Json Register(const Request& request);
  Json Connect(const Request& request);
  Json Fetch(const Request& request);
  Json PublicTexts(const std::string& slot, const Json& users);
  Json Update(const Request& request);
  Json AddFriend(const Request& request);
  Json RemoveFriend(const Request& request);
  Json GetRequestId(const Request& request);
  Json AddFriendRequest(const Request& request);
  Json GetFriendRequests(const Request& request);
  Json AcceptFriendRequest(const Request& request);
  Json DeclineFriendRequest(const Request& request);
  Json RefreshFacebookFriends(const Request& request);
  Json UpdateGameCenterFriends(const Request& request);
  Json GetFriends(const Request& request);
  Json GetFacebookFriends(const Request& request);

  AccountStore store;
  std::string apiKey;
};

}  // namespace backend
