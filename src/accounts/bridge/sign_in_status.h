#pragma once

#include "accounts/library/account_types.h"
#include "framework/engine_names.h"

namespace game {

/// One platform's line on the settings screen: whether the player is signed in there, and the word
/// on its button. A platform that this device cannot sign in to says so.
class SignInStatus : public Component {
 public:
  static void Describe(Schema<SignInStatus>& schema);

  void OnEnable() override;
  void UpdateUI();

 private:
  kestrova::AccountPlatform platform = kestrova::AccountPlatform::Google;
  Ref<Text> detail;
  Ref<Text> buttonLabel;
};

}  // namespace game
