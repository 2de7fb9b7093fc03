#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/storage/database.h"

namespace backend {

/// A user of one sign-in platform: "facebook", "google", "gamecenter" or "appleid".
struct PlatformUser {
  std::string platform;
  std::string id;
};

/// The account server's tables. An account is known by its global GUID. Access tokens, device
/// GUIDs and the users' sign-in credentials are secrets, and only their hashes are kept.
class AccountStore {
 public:
  using Text = std::string_view;
  using Found = std::optional<std::string>;

  explicit AccountStore(const std::filesystem::path& file);

  /// Returns the new account's GUID.
  std::string CreateAccount(const PlatformUser& owner);
  void Link(const PlatformUser& user, Text guid);
  /// Whether `credential` proves `user`, who must be linked. A user who has none yet, as every user
  /// of a store from before credentials were kept, takes this one for good.
  bool Authenticates(const PlatformUser& user, Text credential);
  Found AccountOf(const PlatformUser& user);
  Found UserIdOn(Text platform, Text guid);
  /// Nothing for an unknown account.
  Found BidOf(Text guid);
  Found RequestIdOf(Text guid);
  Found AccountWithRequestId(Text requestId);

  /// Earlier tokens stay valid.
  std::string IssueToken(Text guid);
  bool HasToken(Text guid, Text token);
  void AddDevice(Text guid, Text deviceGuid);
  bool HasDevice(Text guid, Text deviceGuid);

  /// `slot` is its name on the wire.
  void SetSlot(Text guid, Text slot, Text text);
  Found Slot(Text guid, Text slot);

  /// Each of these is one-sided.
  void AddFriend(Text guid, Text friendGuid);
  void RemoveFriend(Text guid, Text friendGuid);
  std::vector<std::string> Friends(Text guid);

  void AddFriendRequest(Text asked, Text asker);
  /// False when there was none.
  bool TakeFriendRequest(Text asked, Text asker);
  std::vector<std::string> FriendRequests(Text asked);

 private:
  void AddCredentials();
  std::vector<std::string> All(Database::Sql sql, Database::Arguments arguments);
  Found First(Database::Sql sql, Database::Arguments arguments);

  Database database;
};

}  // namespace backend
