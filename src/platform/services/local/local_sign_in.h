#pragma once

#include <string_view>

#include "platform/services/sign_in_service.h"

namespace platform {

/// What the player types into the stand-in's sheet. The password lives only as long as the
/// answer: what leaves the sheet is a salted hash of it.
struct SignInAnswer {
  std::string name;
  std::string password;
};

/// Stands in for the sign-in providers. It asks for a user name and a password; the token carries
/// the name and a salted, stretched hash of the password, and the account server keeps the first
/// credential that it sees for a name and refuses any other.
class LocalSignIn : public SignInService {
 public:
  /// Answers with what was typed, or with nothing when the player cancels.
  using Prompt = std::function<void(SignInProvider provider,
                                    std::function<void(std::optional<SignInAnswer>)> answer)>;

  /// What a token claims: whose it is, and the proof that its maker knew the password.
  struct Claim {
    std::string id;
    std::string credential;
  };

  static LocalSignIn& Get();
  static SignedInUser UserNamed(std::string_view name, std::string_view password);
  /// Nothing for a token that this stand-in did not make, or one made without a password.
  static std::optional<Claim> ClaimOf(std::string_view token);

  std::optional<SignedInUser> CurrentUser(SignInProvider provider) const override;
  void SignIn(SignInProvider provider, Callback onDone) override;
  void SignOut(SignInProvider provider) override;
  void LoadFriends(SignInProvider provider,
                   std::function<void(std::optional<std::vector<std::string>>)> onDone) override;

  /// While there is none, every sign-in fails.
  Prompt askForName;
};

}  // namespace platform
