#pragma once

#include "framework/engine_names.h"

namespace engine {
class FadeGroup;
}

namespace game {

/// Tells the player what became of a link that a button opened. The browser or the mail program
/// opens beside the game, where it may go unseen, and a device may have none at all.
class LinkNotice : public Component {
 public:
  static void Describe(Schema<LinkNotice>& schema);

  void OnEnable() override;
  void Show(bool opened, bool mail);

 private:
  Ref<Text> text;
  Ref<engine::FadeGroup> fade;
  float seconds = 2.5f;
};

}  // namespace game
