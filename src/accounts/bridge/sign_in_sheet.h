#pragma once

#include "framework/engine_names.h"
#include "platform/services/local/local_sign_in.h"

namespace engine {
class InputField;
}

namespace game {

/// Asks the player for the user name and password to sign in with, and says that this device
/// checks them itself in place of the platform's own sign-in. It answers once: with both, or with
/// nothing when the player cancels.
class SignInSheet : public Component {
 public:
  using Answer = std::function<void(std::optional<platform::SignInAnswer>)>;

  static void Describe(Schema<SignInSheet>& schema);

  void Ask(platform::SignInProvider provider, Answer answer);
  void Confirm();
  void Cancel();
  void OnDestroy() override;

 private:
  void Finish(std::optional<platform::SignInAnswer> answer);
  void Remind(engine::InputField& field, std::string_view term);

  Ref<engine::InputField> nameField;
  /// Shows only dots.
  Ref<engine::InputField> passwordField;
  Ref<Text> title;
  Ref<Text> standIn;
  /// Says why a tap on the sign-in button did nothing; hidden until then.
  Ref<Text> hint;
  Answer pending;
};

}  // namespace game
