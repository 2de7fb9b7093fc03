#pragma once

#include "accounts/library/account_types.h"
#include "framework/engine_names.h"

namespace engine {
class FadeGroup;
}

namespace game {

/// Tells the player what became of a link that a button opened. The browser or the mail program
/// opens beside the game, where it may go unseen, and a device may have none at all. It also tells
/// of an online name that the daily challenge could not take, which keeps its own, and of a
/// sign-in that failed, which the settings' rows alone would not tell from one never tried.
class LinkNotice : public Component {
 public:
  static void Describe(Schema<LinkNotice>& schema);

  void OnEnable() override;
  void Show(bool opened, bool mail);
  void ShowNickKept(const std::string& nick);
  /// Says nothing for a sign-in that the player cancelled, which has no error.
  void ShowSignInFailed(kestrova::AccountPlatform platform, const std::string& error);

 private:
  void Appear();

  Ref<Text> text;
  Ref<engine::FadeGroup> fade;
  float seconds = 2.5f;
};

}  // namespace game
