#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SignInProvider { Facebook, Google, GameCenter };

struct SignedInUser {
  std::string id;
  /// Proves the id to a server. Never log it.
  std::string token;
};

/// The outside parties that vouch for who the player is. Callbacks come on the main thread.
class SignInService {
 public:
  /// Without a user, `error` says why; it is empty when the player cancelled.
  using Callback = std::function<void(const std::optional<SignedInUser>& user, std::string error)>;

  static SignInService& Get();
  virtual ~SignInService() = default;

  /// Whoever is still signed in, also from an earlier run.
  virtual std::optional<SignedInUser> CurrentUser(SignInProvider provider) const = 0;
  /// Asks the player.
  virtual void SignIn(SignInProvider provider, Callback onDone) = 0;
  virtual void SignOut(SignInProvider provider) = 0;
  /// The ids of the current user's friends there; nothing when they cannot be had.
  virtual void LoadFriends(SignInProvider provider,
                           std::function<void(std::optional<std::vector<std::string>>)> onDone) = 0;
};

}  // namespace platform
