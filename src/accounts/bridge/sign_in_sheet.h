#pragma once

#include "framework/engine_names.h"
#include "platform/services/sign_in_service.h"

namespace engine {
class InputField;
}

namespace game {

/// Asks the player for the user name to sign in with, and says that this device takes the name on
/// the player's word in place of the platform's own sign-in. It answers once: with the name, or
/// with nothing when the player cancels.
class SignInSheet : public Component {
 public:
  using Answer = std::function<void(std::optional<std::string>)>;

  static void Describe(Schema<SignInSheet>& schema);

  void Ask(platform::SignInProvider provider, Answer answer);
  void Confirm();
  void Cancel();
  void OnDestroy() override;

 private:
  void Finish(std::optional<std::string> name);

  Ref<engine::InputField> nameField;
  Ref<Text> title;
  Ref<Text> standIn;
  /// Says why a tap on the sign-in button did nothing; hidden until then.
  Ref<Text> hint;
  Answer pending;
};

}  // namespace game
