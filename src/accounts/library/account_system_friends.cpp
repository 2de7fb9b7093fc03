/*
 * Keeps the friend list in CurrentUser in step with the server. Each change is sent first and
 * applied locally only in the success callback, which copies the list as it is by then, edits the
 * copy and hands it back through UpdateFriends. GetFriends replaces the list, GetFacebookFriends
 * merges into it, and GetFriendsData fills in the BIDs and public slots of those listed. The two
 * operations that push Facebook or Game Center friends to the server leave the local list alone.
 */
#include <algorithm>

#include "accounts/library/account_system.h"
#include "accounts/library/messages/responses.h"
#include "platform/services/sign_in_service.h"

namespace kestrova {
namespace {

using Friends = std::vector<AccountSystemFriend>;
using platform::SignInProvider;
using platform::SignInService;

constexpr size_t kFriendsPerFetch = net::account::MAX_PUBLIC_DATA_REQUESTS;

// Returns an iterator into the list passed in, so that list must outlive it; a miss is the list's
// end.
auto FindFriend(auto& friends, const std::string& guid) {
  return std::ranges::find(friends, guid, &AccountSystemFriend::GlobalGuid);
}

/// A callback that calls `onSuccess` and then raises `event`.
SuccessCallback Announcing(SuccessCallback onSuccess, const engine::Event<>& event) {
  return [onSuccess, &event] {
    CallIfGiven(onSuccess);
    event.Raise();
  };
}

/// Those who were friends already keep what is known of them.
Friends Relisted(const Friends& known, const std::vector<std::string>& guids) {
  Friends friends;
  for (const std::string& guid : guids) {
    const auto old = FindFriend(known, guid);
    friends.push_back(old == known.end() ? AccountSystemFriend{guid} : *old);
  }
  return friends;
}

// Unlike Relisted, this drops nobody. With A known and A and B from Facebook, A keeps its data and
// gains its FacebookID, and B is appended.
Friends MergeFacebookFriends(Friends friends, const Friends& fromFacebook) {
  // Collected apart and appended at the end, so the search covers only those who were friends
  // before.
  Friends newcomers;
  for (const AccountSystemFriend& one : fromFacebook) {
    bool isKnown = false;
    for (AccountSystemFriend& known : friends) {
      if (known.GlobalGuid != one.GlobalGuid) continue;
      known.FacebookID = one.FacebookID;
      isKnown = true;
    }
    if (!isKnown) newcomers.push_back(one);
  }
  friends.insert(friends.end(), newcomers.begin(), newcomers.end());
  return friends;
}

// A single request may ask for the public data of only so many players. Were the limit 50, 120
// friends would make chunks of 50, 50 and 20. A new chunk is opened only when there is a friend to
// put in it, so none is empty, and no friends give no chunks.
std::vector<std::vector<FetchDataItemRequest>> ChunkFriends(const Friends& friends) {
  std::vector<std::vector<FetchDataItemRequest>> chunks;
  for (const AccountSystemFriend& one : friends) {
    if (chunks.empty() || chunks.back().size() == kFriendsPerFetch) chunks.emplace_back();
    chunks.back().push_back({one.GlobalGuid, one.BID});
  }
  return chunks;
}

}  // namespace

void AccountSystem::AddFriend(std::string friendGlobalGuid, SuccessCallback onSuccess,
                              FailureCallback onFailed) {
  Befriend("api/add_friend", friendGlobalGuid, std::move(onSuccess), std::move(onFailed));
}

void AccountSystem::AcceptFriendRequest(std::string friendGlobalGuid, SuccessCallback onSuccess,
                                        FailureCallback onFailed) {
  Befriend("api/accept_friend_request", friendGlobalGuid, std::move(onSuccess),
           std::move(onFailed));
}

// Adding a friend and accepting a request differ only in the endpoint; both report through
// OnFriendAdded and OnFriendAddFailed.
void AccountSystem::Befriend(std::string_view endpoint, const std::string& guid,
                             SuccessCallback onSuccess, FailureCallback onFailed) {
  // Being signed out is told to onFailed alone; OnFriendAddFailed is raised only for a request
  // that was sent.
  if (!RequireLogIn(onFailed)) return;
  const auto add = [=, this] {
    // Looked up when the reply arrives, as the list may have changed since the request; this
    // avoids a second entry for the same GUID.
    if (!CurrentUser->IsFriendsWith(guid)) {
      Friends friends = CurrentUser->Friends();
      // Only the GUID is known at this point. GetFriendsData fills in the BID and the slots.
      friends.push_back({guid});
      CurrentUser->UpdateFriends(std::move(friends));
    }
    CallIfGiven(onSuccess);
    OnFriendAdded.Raise(guid);
  };
  Post(endpoint, FriendRequest(guid), add, Telling(onFailed, OnFriendAddFailed));
}

void AccountSystem::RemoveFriend(std::string friendGlobalGuid, SuccessCallback onSuccess,
                                 FailureCallback onFailed) {
  if (!RequireLogIn(onFailed)) return;
  const auto remove = [=, this] {
    Friends friends = CurrentUser->Friends();
    // The friend may have left the list while the request was under way, and erasing the end
    // iterator is undefined. The removal is announced either way.
    if (const auto first = FindFriend(friends, friendGlobalGuid); first != friends.end())
      friends.erase(first);
    CurrentUser->UpdateFriends(std::move(friends));
    CallIfGiven(onSuccess);
    OnFriendRemoved.Raise(friendGlobalGuid);
  };
  Post("api/remove_friend", FriendRequest(friendGlobalGuid), remove,
       Telling(onFailed, OnFriendRemoveFailed));
}

void AccountSystem::DeclineFriendRequest(std::string friendGlobalGuid, SuccessCallback onSuccess,
                                         FailureCallback onFailed) {
  if (!RequireLogIn(onFailed)) return;
  // Declining changes no list, so there is no event, only the caller's callbacks.
  Post("api/decline_friend_request", FriendRequest(friendGlobalGuid), std::move(onSuccess),
       std::move(onFailed));
}

void AccountSystem::MakeFriendRequest(std::string requestedFriendGlobalGuid,
                                      std::function<void(const std::string&)> onSuccess,
                                      FailureCallback onFailed) {
  if (!RequireLogIn(onFailed)) return;
  // Takes two requests: the first exchanges the GUID for a request id, and the second sends that
  // id with the player's credentials, read only at that moment. The second goes out only if the
  // first succeeded, so onFailed is called at most once.
  const auto ask = [=, this](const GetRequestIdResponse& reply) {
    m_accountSystemApi.MakeRequest(
        "api/add_friend_request",
        AuthenticatedRequestWithPayload(Sender(), AddFriendRequestRequest(reply.RequestId)),
        [=](const std::string& text) { CallIfGiven(onSuccess, text); }, onFailed);
  };
  m_accountSystemApi.MakeRequest("api/get_request_id",
                                 GetRequestIdRequest(requestedFriendGlobalGuid),
                                 GetRequestIdResponse(), ask, onFailed);
}

void AccountSystem::GetFriendRequests(std::function<void(const Texts&)> onSuccess,
                                      FailureCallback onFailed) {
  if (!RequireLogIn(onFailed)) return;
  m_accountSystemApi.MakeRequest(
      "api/get_friend_requests", Sender(), GetFriendRequestsResponse(),
      [=](const GetFriendRequestsResponse& reply) { CallIfGiven(onSuccess, reply.Requests); },
      onFailed);
}

void AccountSystem::RefreshFacebookFriends(SuccessCallback onSuccess, FailureCallback onFailed) {
  const FailureCallback fail = Telling(onFailed, OnFriendsUpdateFailed);
  const auto user = SignInService::Get().CurrentUser(SignInProvider::Facebook);
  // Both are needed: the service's user supplies the token, and the account must be connected to
  // Facebook.
  if (!user || !IsLoggedInToPlatform(AccountPlatform::Facebook)) return fail(kNotAuthenticated);

  FacebookRequest request(user->token);
  request.GlobalGuid = CurrentUser->GlobalGuid();
  request.BID = CurrentUser->BID();
  m_accountSystemApi.MakeRequest(
      "api/refresh_fb_friends", request,
      [=](const std::string&) { Announcing(onSuccess, OnFriendsUpdated)(); }, fail);
}

void AccountSystem::UpdateGameCenterFriends(SuccessCallback onSuccess, FailureCallback onFailed) {
  const FailureCallback fail = Telling(onFailed, OnFriendsUpdateFailed);
  if (!SignInService::Get().CurrentUser(SignInProvider::GameCenter) ||
      !IsLoggedInToPlatform(AccountPlatform::GameCenter)) {
    return fail(kNotAuthenticated);
  }
  const auto send = [=, this](const std::optional<Texts>& playerIds) {
    // No value means that the ids could not be loaded. An empty list is a value and is sent.
    if (playerIds) {
      return Post("api/update_gc_friends", UpdateGameCenterFriendsRequest(*playerIds),
                  Announcing(onSuccess, OnFriendsUpdated), fail);
    }
    CallIfGiven(onFailed, "Failed to refresh Game Center friends");
    OnFriendsUpdateFailed.Raise("Failed to refresh Game Center friend");
  };
  SignInService::Get().LoadFriends(SignInProvider::GameCenter, WhileAlive(send));
}

CommonRequest AccountSystem::FriendListRequest() const {
  CommonRequest request(AuthenticationType::ACSToken);
  request.GlobalGuid = CurrentUser->GlobalGuid();
  return request;
}

void AccountSystem::GetFriends(SuccessCallback onSuccess, FailureCallback onFailed) {
  const FailureCallback fail = Telling(onFailed, OnFriendsRetrieveFailed);
  // Passing fail rather than onFailed makes a signed-out user raise the event too.
  if (!RequireLogIn(fail)) return;
  const auto replace = [=, this](const GetFriendsResponse& reply) {
    // The known friends are read when the reply arrives, so data fetched in the meantime is kept.
    CurrentUser->UpdateFriends(Relisted(CurrentUser->Friends(), reply.Friends));
    Announcing(onSuccess, OnFriendsRetrieved)();
  };
  m_accountSystemApi.MakeRequest("api/get_friends", FriendListRequest(), GetFriendsResponse(),
                                 replace, fail);
}

void AccountSystem::GetFacebookFriends(SuccessCallback onSuccess, FailureCallback onFailed) {
  const FailureCallback fail = Telling(onFailed, OnFriendsRetrieveFailed);
  if (!IsLoggedIn() || !IsLoggedInToPlatform(AccountPlatform::Facebook))
    return fail(kNotAuthenticated);
  const auto merge = [=, this](const GetFacebookFriendsResponse& reply) {
    CurrentUser->UpdateFriends(MergeFacebookFriends(CurrentUser->Friends(), reply.Friends));
    Announcing(onSuccess, OnFriendsRetrieved)();
  };
  m_accountSystemApi.MakeRequest("api/get_fb_friends", FriendListRequest(),
                                 GetFacebookFriendsResponse(), merge, fail);
}

// Checks the sign-in, the friends and the slots, then sends one request per chunk, all at once and
// not one after another.
void AccountSystem::GetFriendsData(std::vector<int> slots) {
  if (!RequireLogIn(Telling({}, OnFriendsDataRetrieveFailed))) return;
  if (CurrentUser->Friends().empty())
    return OnFriendsDataRetrieveFailed.Raise("User has no friends");
  // An empty slot list ends here silently; CanFetch would have raised the failure event for it.
  if (slots.empty() || !CanFetch(slots, OnFriendsDataRetrieveFailed)) return;

  const auto chunks = ChunkFriends(CurrentUser->Friends());
  // Each request holds its own copy of this callback, so the counter is shared through a pointer.
  // Three chunks count 3, 2, 1, 0, in whatever order the replies come, and the last one raises the
  // event. A failed chunk raises the failure event and does not count down, so
  // OnFriendsDataRetrieved means that all the chunks were stored.
  const auto apply = [this, outstanding = std::make_shared<size_t>(chunks.size())](
                         const FetchDataResponse& reply) {
    UpdateFriendsWithData(reply);
    if (--*outstanding == 0) OnFriendsDataRetrieved.Raise();
  };
  for (const auto& chunk : chunks) {
    FetchData({.PublicSlots = slots, .DataItems = chunk}, apply, OnFriendsDataRetrieveFailed);
  }
}

// Each reply covers one chunk, so friends without an entry in it are left untouched, and players
// no longer listed are not added back.
void AccountSystem::UpdateFriendsWithData(const FetchDataResponse& reply) {
  Friends friends = CurrentUser->Friends();
  for (AccountSystemFriend& one : friends) {
    const auto entry = std::ranges::find(reply.PublicData, one.GlobalGuid, &PublicDataResponse::ID);
    if (entry == reply.PublicData.end()) continue;
    one.BID = entry->BID;
    // Only the slots asked for are copied; the others keep what earlier fetches stored.
    for (const int slot : reply.askedSlots) one.Data[slot] = entry->Data[slot];
  }
  CurrentUser->UpdateFriends(std::move(friends));
}

}  // namespace kestrova
