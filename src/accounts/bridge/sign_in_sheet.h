#pragma once

#include "framework/engine_names.h"

namespace engine {
class InputField;
}

namespace game {

/// Asks the player for the user name to sign in with. It answers once: with the name, or with
/// nothing when the player cancels.
class SignInSheet : public Component {
 public:
  using Answer = std::function<void(std::optional<std::string>)>;

  static void Describe(Schema<SignInSheet>& schema);

  void Ask(Answer answer);
  void Confirm();
  void Cancel();
  void OnDestroy() override;

 private:
  void Finish(std::optional<std::string> name);

  Ref<engine::InputField> nameField;
  Answer pending;
};

}  // namespace game
