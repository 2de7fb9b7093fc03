#pragma once

#include "accounts/library/account_system_api.h"
#include "accounts/library/account_system_user.h"
#include "engine/scene/component.h"

namespace kestrova {

struct FetchDataResponse;
struct RegisterResponse;

/// The player's account: signing in, the data slots and friends. Every operation returns at once,
/// and tells its outcome first to the caller's callback and then through the matching event.
class AccountSystem : public engine::Component {
 public:
  using Texts = std::vector<std::string>;
  using PlatformEvent = engine::Event<AccountPlatform>;
  using PlatformErrorEvent = engine::Event<AccountPlatform, const std::string&>;
  using TextEvent = engine::Event<const std::string&>;

  static void Describe(engine::Schema<AccountSystem>& schema);
  static bool HasInstance() { return bool(Instance); }

  void OnCreate() override;
  void OnStart() override;

  // Signing in. The first platform registers; a further one is connected to that account.

  bool IsLoggedIn() const { return CurrentUser->IsLoggedIn(); }
  /// This platform has no Apple ID sign-in.
  static constexpr bool AppleIDAvailable() { return false; }
  bool IsLoggedInToPlatform(AccountPlatform platform) const {
    return CurrentUser->IsLoggedInTo(platform);
  }
  std::string GetPrimaryAccountUserID() const;

  void LogIn(AccountPlatform platform, SuccessCallback onSuccess = {},
             FailureCallback onFailed = {});
  /// With Facebook or Google, and without asking the player.
  void ReLogIn(SuccessCallback onSuccess = {}, FailureCallback onFailed = {});
  void RegisterWithAppleID(std::string idToken, std::string userId, SuccessCallback onSuccess,
                           FailureCallback onFailed);
  void ConnectAccountWithAppleID(std::string idToken, std::string userId, SuccessCallback onSuccess,
                                 FailureCallback onFailed);
  /// Of Facebook and Google only.
  void LogOut();
  void LogOut(AccountPlatform platform);

  // Data slots, numbered 0 to 3. Anyone may read the public ones.

  void FetchPublicData(std::vector<int> slots);
  void FetchPrivateData(std::vector<int> slots);
  void UpdatePublicData(int slot, std::string data, bool commitImmediately = false,
                        SuccessCallback onSuccess = {}, FailureCallback onFailed = {});
  void UpdatePrivateData(int slot, std::string data, bool commitImmediately = false,
                         SuccessCallback onSuccess = {}, FailureCallback onFailed = {});
  /// Sends the slots that were updated. With none, nothing at all happens.
  void CommitData(SuccessCallback onSuccess = {}, FailureCallback onFailed = {});

  // Friends, known by their global GUIDs.

  void AddFriend(std::string friendGlobalGuid, SuccessCallback onSuccess = {},
                 FailureCallback onFailed = {});
  void RemoveFriend(std::string friendGlobalGuid, SuccessCallback onSuccess = {},
                    FailureCallback onFailed = {});
  void MakeFriendRequest(std::string requestedFriendGlobalGuid,
                         std::function<void(const std::string& reply)> onSuccess = {},
                         FailureCallback onFailed = {});
  void GetFriendRequests(std::function<void(const Texts&)> onSuccess,
                         FailureCallback onFailed = {});
  void AcceptFriendRequest(std::string friendGlobalGuid, SuccessCallback onSuccess = {},
                           FailureCallback onFailed = {});
  void DeclineFriendRequest(std::string friendGlobalGuid, SuccessCallback onSuccess = {},
                            FailureCallback onFailed = {});
  void RefreshFacebookFriends(SuccessCallback onSuccess = {}, FailureCallback onFailed = {});
  void UpdateGameCenterFriends(SuccessCallback onSuccess = {}, FailureCallback onFailed = {});
  void GetFriends(SuccessCallback onSuccess = {}, FailureCallback onFailed = {});
  void GetFacebookFriends(SuccessCallback onSuccess = {}, FailureCallback onFailed = {});
  /// Fetches those public slots of every friend.
  void GetFriendsData(std::vector<int> slots);

  static inline engine::Ref<AccountSystem> Instance;

  static inline engine::Event<> OnInitialised;
  static inline PlatformEvent OnLoggedIn, OnAccountConnect, OnLoggedOut;
  static inline PlatformErrorEvent OnLogInFailed, OnAccountConnectFailed;

  static inline engine::Event<> OnPublicDataRead, OnPrivateDataRead, OnDataUpdated;
  static inline TextEvent OnPublicDataReadFailed, OnPrivateDataReadFailed, OnDataUpdateFailed;

  static inline TextEvent OnFriendAdded, OnFriendRemoved, OnFriendAddFailed, OnFriendRemoveFailed;
  static inline engine::Event<> OnFriendsRetrieved, OnFriendsUpdated, OnFriendsDataRetrieved;
  static inline TextEvent OnFriendsRetrieveFailed, OnFriendsUpdateFailed,
      OnFriendsDataRetrieveFailed;

  bool Initialised = false;
  /// Set for `Instance` only.
  std::optional<AccountSystemUser> CurrentUser;

 private:
  static constexpr const char* kNotAuthenticated = "User is not authenticated";

  /// A user whom a platform has vouched for.
  struct PlatformUser {
    AccountPlatform platform;
    std::string id;
    std::string token;
  };

  void Register(const PlatformUser& user, SuccessCallback onSuccess, FailureCallback onFailed);
  void Connect(const PlatformUser& user, SuccessCallback onSuccess, FailureCallback onFailed);
  void StoreSignIn(const PlatformUser& user, const RegisterResponse& reply);

  void UpdateSlot(DataSlots& slots, int slot, std::string data, bool commitImmediately,
                  SuccessCallback onSuccess, FailureCallback onFailed);
  /// Raises `failed` and returns false unless the user is signed in and the slots are valid.
  bool CanFetch(const std::vector<int>& slots, const TextEvent& failed) const;
  void FetchData(const FetchDataRequest& request,
                 std::function<void(const FetchDataResponse&)> onSuccess, const TextEvent& failed);

  void Befriend(std::string_view endpoint, const std::string& guid, SuccessCallback onSuccess,
                FailureCallback onFailed);
  void UpdateFriendsWithData(const FetchDataResponse& reply);
  /// The friend lists are asked for without an access token.
  CommonRequest FriendListRequest() const;

  /// Tells `onFailed` and returns false when the user is not signed in.
  bool RequireLogIn(const FailureCallback& onFailed) const;
  AuthenticatedRequest Sender() const;
  void Post(std::string_view endpoint, Json payload, SuccessCallback onSuccess,
            FailureCallback onFailed);
  /// A callback that calls `onFailed` and then raises `event`.
  static FailureCallback Telling(FailureCallback onFailed, const TextEvent& event);

  AccountSystemAPISettings m_apiSettings;
  AccountSystemAPI m_accountSystemApi{m_apiSettings};
};

}  // namespace kestrova
