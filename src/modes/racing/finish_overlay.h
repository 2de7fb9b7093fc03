#pragma once

#include "framework/engine_names.h"
#include "net/wire/session_packets.h"

namespace game {

/// The banner that says where the player finished. It slides in at the finish, and follows the
/// place if a faster finisher is heard of later.
class FinishOverlay : public Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  static void Describe(Schema<FinishOverlay>& schema);

  void OnUpdate() override;

  void Show(net::PlayerId player, int position);

  Ref<SceneObject> background;
  Ref<Text> text;
  /// The place shown, from 1; 0 before the finish.
  int showPosition = 0;
  /// Whose result it shows; its place is read from the mode's results.
  net::PlayerId playerResult = 0;

 private:
  void ShowPosition(int position);
};

}  // namespace game
