#pragma once

#include <string_view>

#include "platform/services/sign_in_service.h"

namespace platform {

/// Stands in for the sign-in providers. It asks for a user name and takes the player's word for
/// it: the token merely encodes that name.
class LocalSignIn : public SignInService {
 public:
  /// Answers with a name, or with nothing when the player cancels.
  using Prompt = std::function<void(SignInProvider provider,
                                    std::function<void(std::optional<std::string>)> answer)>;

  static LocalSignIn& Get();
  static SignedInUser UserNamed(std::string_view name);
  /// The id that a token stands for; nothing for one that this stand-in did not make.
  static std::optional<std::string> UserIdOf(std::string_view token);

  std::optional<SignedInUser> CurrentUser(SignInProvider provider) const override;
  void SignIn(SignInProvider provider, Callback onDone) override;
  void SignOut(SignInProvider provider) override;
  void LoadFriends(SignInProvider provider,
                   std::function<void(std::optional<std::vector<std::string>>)> onDone) override;

  /// While there is none, every sign-in fails.
  Prompt askForName;
};

}  // namespace platform
