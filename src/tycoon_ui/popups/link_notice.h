#pragma once

#include "framework/engine_names.h"

namespace engine {
class FadeGroup;
}

namespace game {

/// Tells the player what became of a link that a button opened. The browser or the mail program
/// opens beside the game, where it may go unseen, and a device may have none at all. It also tells
/// of an online name that the daily challenge could not take, which keeps its own.
class LinkNotice : public Component {
 public:
  static void Describe(Schema<LinkNotice>& schema);

  void OnEnable() override;
  void Show(bool opened, bool mail);
  void ShowNickKept(const std::string& nick);

 private:
  void Appear();

  Ref<Text> text;
  Ref<engine::FadeGroup> fade;
  float seconds = 2.5f;
};

}  // namespace game
