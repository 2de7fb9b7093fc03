/*
 * Answers the calls of the account API. Answer finds the path in a fixed table, has Verify check
 * as much proof as that route asks for, and then calls the route's handler, whose result goes back
 * under the application's id. The handlers keep no state of their own: what lasts is in the store.
 * A refusal is thrown as an HttpRefusal from whichever step finds the problem, and passes out
 * through Answer.
 */
#include "backend/accounts/account_routes.h"

#include "backend/accounts/raw_member.h"
#include "backend/http/http_server.h"
#include "net/wire/account_protocol.h"
#include "platform/crypto/crypto.h"
#include "platform/services/local/local_sign_in.h"

namespace backend {
namespace {

namespace protocol = net::account;
using engine::Json;

constexpr std::string_view kFacebook = "facebook";
constexpr std::string_view kGoogle = "google";
constexpr std::string_view kGameCenter = "gamecenter";
constexpr std::string_view kAppleId = "appleid";

void Require(bool isProven, const char* what) {
  if (!isProven) throw HttpRefusal(HttpRefusal::Unauthorized, std::string("wrong ") + what);
}

// Unwraps a lookup whose failure should end the request as "no such user".
std::string Known(AccountStore::Found found) {
  if (!found) throw HttpRefusal(HttpRefusal::NotFound, "no such user");
  return std::move(*found);
}

// A member that is not text reads as empty, so the caller's check decides on it. The view points
// into `member`, which must outlive it.
std::string_view TextOrEmpty(const Json& member) {
  return member.IsString() ? member.AsString() : std::string_view();
}

Json ListOf(const std::vector<std::string>& texts) {
  return Json::Array({texts.begin(), texts.end()});
}

}  // namespace

AccountRoutes::AccountRoutes(const std::filesystem::path& databaseFile, std::string apiKey)
    : store(databaseFile), apiKey(std::move(apiKey)) {}

const AccountRoutes::Route& AccountRoutes::RouteAt(std::string_view path) {
  using enum Proof;
  using Self = AccountRoutes;
  // The table is static, so the reference that RouteAt returns stays valid. The last column lets
  // one handler serve several platforms: "/api/register_fb" and "/api/register_gc" both reach
  // Register, and ClaimOf tells them apart by it. A route without a platform leaves it empty.
  static constexpr Route kRoutes[] = {
      {"/api/register_fb", Nothing, &Self::Register, kFacebook},
      {"/api/register_google", Nothing, &Self::Register, kGoogle},
      {"/api/register_gc", Nothing, &Self::Register, kGameCenter},
      {"/api/register_apple", Nothing, &Self::Register, kAppleId},
      {"/api/connect_fb", Nothing, &Self::Connect, kFacebook},
      {"/api/connect_google", Nothing, &Self::Connect, kGoogle},
      {"/api/connect_gc", Nothing, &Self::Connect, kGameCenter},
      {"/api/connect_apple", Nothing, &Self::Connect, kAppleId},
      {"/api/fetch", SignedPayload, &Self::Fetch},
      {"/api/update", SignedPayload, &Self::Update},
      {"/api/add_friend", SignedPayload, &Self::AddFriend},
      {"/api/remove_friend", SignedPayload, &Self::RemoveFriend},
      {"/api/get_request_id", Nothing, &Self::GetRequestId},
      {"/api/add_friend_request", SignedPayload, &Self::AddFriendRequest},
      {"/api/get_friend_requests", AccessToken, &Self::GetFriendRequests},
      {"/api/accept_friend_request", SignedPayload, &Self::AcceptFriendRequest},
      {"/api/decline_friend_request", SignedPayload, &Self::DeclineFriendRequest},
      {"/api/refresh_fb_friends", Nothing, &Self::RefreshFacebookFriends, kFacebook},
      {"/api/update_gc_friends", SignedPayload, &Self::UpdateGameCenterFriends},
      {"/api/get_friends", Nothing, &Self::GetFriends},
      {"/api/get_fb_friends", Nothing, &Self::GetFacebookFriends},
  };
  // The path must match a whole entry, not just its beginning.
  const auto found = std::ranges::find(kRoutes, path, &Route::path);
  if (found == std::end(kRoutes)) throw HttpRefusal(HttpRefusal::NotFound, "no such route");
  return *found;
}

std::string AccountRoutes::Answer(std::string_view path, std::string_view body) {
  const Route& route = RouteAt(path);
  Json reply;
  // Verify runs to its end before the handler is entered. The request it returns lives until the
  // handler is done, so handlers may hold references into it.
  reply.Set(protocol::kApplicationId, (this->*route.answer)(Verify(route, body)));
  return reply.Dump();
}

// The proofs build on each other. Every route needs the key hash; AccessToken adds a token that
// belongs to the GUID in the request; SignedPayload adds a signature on top of both. Only the last
// fills request.payload, so a handler that reads the payload needs a SignedPayload route.
AccountRoutes::Request AccountRoutes::Verify(const Route& route, std::string_view body) {
  Request request{.document = Json::Parse(body), .platform = route.platform};
  const Json& auth = request.Auth();
  const std::string_view time = TextOrEmpty(auth["time"]);
  Require(platform::SecretsEqual(TextOrEmpty(auth["keyhash"]), protocol::GetKeyHash(apiKey, time)),
          "key hash");
  if (route.proof == Proof::Nothing) return request;

  Require(store.HasToken(request.Guid(), TextOrEmpty(auth["access_token"])), "access token");
  if (route.proof == Proof::AccessToken) return request;

  // The payload is read from the very bytes that were signed.
  const std::string_view payload = RawMember(body, protocol::kApplicationId);
  // The signature covers the same time as the key hash, so the two cannot be made with different
  // times.
  Require(
      platform::SecretsEqual(TextOrEmpty(auth["hmac"]), protocol::GetHMAC(apiKey, time, payload)),
      "signature");
  request.payload = Json::Parse(payload);
  return request;
}

// This server can reach no real provider, so it takes the tokens of the local stand-in, whose
// credential it checks itself. A Game Center identity is not signed by the stand-in.
AccountRoutes::Claim AccountRoutes::ClaimOf(const Request& request) {
  const Json& auth = request.Auth();
  if (request.platform == kGameCenter) {
    const std::string& id = auth["player_id"].AsString();
    Require(!id.empty(), "platform token");
    // The credential is left empty, as Authenticate does not look at it for this platform.
    return {{std::string(request.platform), id}, {}};
  }
  const auto claim = platform::LocalSignIn::ClaimOf(
      auth[request.platform == kFacebook ? "fbtoken" : "id_token"].AsString());
  Require(claim.has_value(), "platform token");
  return {{std::string(request.platform), claim->id}, claim->credential};
}

// Register and Connect call this only once the user is in the store.
void AccountRoutes::Authenticate(const Claim& claim) {
  if (claim.user.platform == kGameCenter) return;
  if (!store.Authenticates(claim.user, claim.credential)) {
    throw HttpRefusal(HttpRefusal::Unauthorized, std::string(protocol::kWrongPassword));
  }
}

Json AccountRoutes::SignIn(const std::string& guid) {
  // The list is evaluated in order, so an unknown account is refused before a token is issued for
  // it.
  return Json::Object({{"bid", Known(store.BidOf(guid))},
                       {"token", store.IssueToken(guid)},
                       {"global_guid", guid}});
}

// The proposed GUID is never taken: it is the device's, which connecting relies on staying secret.
Json AccountRoutes::Register(const Request& request) {
  const Claim claim = ClaimOf(request);
  const AccountStore::Found known = store.AccountOf(claim.user);
  // Registering again finds the same account, so a player on a second device gets his old one
  // back.
  const std::string guid = known ? *known : store.CreateAccount(claim.user);
  // This comes before AddDevice, or a wrong credential would still leave the caller's device on
  // the account, and Connect accepts a device that is listed there.
  Authenticate(claim);
  store.AddDevice(guid, TextOrEmpty(request.Auth()["device_guid"]));
  return SignIn(guid);
}

Json AccountRoutes::Connect(const Request& request) {
  const Claim claim = ClaimOf(request);
  const PlatformUser& user = claim.user;
  const Json& source = request.document["source"];
  const std::string& guid = request.Guid();
  // The caller names a user already linked to the account and one of its devices. A source user
  // without an account yields an empty result, which equals no GUID and is refused.
  Require(store.AccountOf({source["platform"].AsString(), source["id"].AsString()}) == guid &&
              store.HasDevice(guid, TextOrEmpty(request.Auth()["device_guid"])),
          "source account");
  // A user without an account counts as belonging to this one. For account A, a user with no
  // account or with A passes, and one with B is refused.
  if (store.AccountOf(user).value_or(guid) != guid) {
    throw HttpRefusal(HttpRefusal::Conflict, "this user belongs to another account");
  }
  // Linking leaves a user who is linked already as he was, so a wrong credential changes nothing.
  store.Link(user, guid);
  Authenticate(claim);
  return SignIn(guid);
}

// Public slots are asked for by name, each with its list of users. Private slots are asked for by
// number in "p_data" and are read for the caller's own GUID only.
Json AccountRoutes::Fetch(const Request& request) {
  Json reply = Json::Object();
  for (int slot = 0; slot < protocol::NUM_PUBLIC_DATA_SLOTS; ++slot) {
    const std::string name = protocol::PublicSlotName(slot);
    if (const Json* users = request.payload.Find(name)) reply.Set(name, PublicTexts(name, *users));
  }
  const Json* wanted = request.payload.Find("p_data");
  for (int slot = 0; wanted && slot < protocol::NUM_PRIVATE_DATA_SLOTS; ++slot) {
    // With "p_data" of [0, 2], slot 1 is skipped here. A repeated number changes nothing, and one
    // outside the range is ignored.
    if (std::ranges::count(wanted->AsArray(), Json(slot)) == 0) continue;
    const std::string name = protocol::PrivateSlotName(slot);
    if (const auto text = store.Slot(request.Guid(), name)) reply.Set(name, *text);
  }
  return reply;
}

Json AccountRoutes::PublicTexts(const std::string& slot, const Json& users) {
  // The limit holds for each slot's list, not for the request as a whole.
  if (users.Size() > protocol::MAX_PUBLIC_DATA_REQUESTS) {
    throw HttpRefusal(HttpRefusal::BadRequest, "too many users");
  }
  Json texts = Json::Array();
  for (const Json& user : users.AsArray()) {
    const std::string& guid = user["id"].AsString();
    // A user with nothing in this slot is left out, so the answer can be shorter than the
    // question; the GUID in each entry tells whose text it is.
    if (const auto text = store.Slot(guid, slot)) {
      texts.Push(Json::Object({{guid, *text}, {"bid", Known(store.BidOf(guid))}}));
    }
  }
  return texts;
}

Json AccountRoutes::Update(const Request& request) {
  // The texts are views into the request's payload, which outlives this list.
  std::vector<std::pair<std::string, std::string_view>> changes;
  for (int slot = 0; slot < protocol::NUM_PUBLIC_DATA_SLOTS; ++slot) {
    for (const std::string& name :
         {protocol::PublicSlotName(slot), protocol::PrivateSlotName(slot)}) {
      if (const Json* text = request.payload.Find(name))
        changes.emplace_back(name, text->AsString());
    }
  }
  // Each known name adds one change, so a smaller count means that the payload holds an unknown
  // name: two known and one unknown give 2 against 3. Checked before the first write, so a refused
  // update stores nothing.
  if (changes.size() != request.payload.Size())
    throw HttpRefusal(HttpRefusal::BadRequest, "no such slot");
  for (const auto& [name, text] : changes) store.SetSlot(request.Guid(), name, text);
  return Json::Object();
}

Json AccountRoutes::AddFriend(const Request& request) {
  // Called only for its refusal when the friend does not exist; the BID itself is not used.
  Known(store.BidOf(request.FriendGuid()));
  store.AddFriend(request.Guid(), request.FriendGuid());
  return Json::Object();
}

Json AccountRoutes::RemoveFriend(const Request& request) {
  store.RemoveFriend(request.Guid(), request.FriendGuid());
  return Json::Object();
}

Json AccountRoutes::GetRequestId(const Request& request) {
  return Json::Object({{"request_id", Known(store.RequestIdOf(request.Guid()))}});
}

Json AccountRoutes::AddFriendRequest(const Request& request) {
  const std::string& requestId = request.payload["friend_request_id"].AsString();
  // The receiver comes first and the sender second, the order in which TakeFriendRequest is later
  // asked.
  store.AddFriendRequest(Known(store.AccountWithRequestId(requestId)), request.Guid());
  return Json::Object();
}

Json AccountRoutes::GetFriendRequests(const Request& request) {
  return Json::Object({{"requests", ListOf(store.FriendRequests(request.Guid()))}});
}

Json AccountRoutes::AcceptFriendRequest(const Request& request) {
  // Taking the request also removes it, so only a request that was really made can be accepted,
  // and only once.
  if (!store.TakeFriendRequest(request.Guid(), request.FriendGuid())) {
    throw HttpRefusal(HttpRefusal::NotFound, "no such friend request");
  }
  // The friendship is entered from both sides, unlike in AddFriend, which enters the caller's side
  // alone.
  store.AddFriend(request.Guid(), request.FriendGuid());
  store.AddFriend(request.FriendGuid(), request.Guid());
  return Json::Object();
}

Json AccountRoutes::DeclineFriendRequest(const Request& request) {
  // The result is ignored, so declining a request that is gone still succeeds.
  store.TakeFriendRequest(request.Guid(), request.FriendGuid());
  return Json::Object();
}

// The stand-in has no social graph to copy friends from, so this only checks who asks.
Json AccountRoutes::RefreshFacebookFriends(const Request& request) {
  const Claim claim = ClaimOf(request);
  Require(store.AccountOf(claim.user) == request.Guid(), "platform token");
  Authenticate(claim);
  return Json::Object();
}

Json AccountRoutes::UpdateGameCenterFriends(const Request& request) {
  for (const Json& playerId : request.payload["player_ids"].AsArray()) {
    // Players without an account here are passed over, and friends who are absent from the list
    // are kept.
    if (const auto other = store.AccountOf({std::string(kGameCenter), playerId.AsString()})) {
      store.AddFriend(request.Guid(), *other);
    }
  }
  return Json::Object();
}

Json AccountRoutes::GetFriends(const Request& request) {
  return Json::Object({{"friendsList", ListOf(store.Friends(request.Guid()))}});
}

Json AccountRoutes::GetFacebookFriends(const Request& request) {
  Json list = Json::Array();
  for (const std::string& guid : store.Friends(request.Guid())) {
    // Friends with no Facebook user linked to their account are left out.
    if (const auto id = store.UserIdOn(kFacebook, guid)) {
      list.Push(Json::Object({{"global_guid", guid}, {"fb_id", *id}}));
    }
  }
  return Json::Object({{"friendsList", list}});
}

}  // namespace backend
