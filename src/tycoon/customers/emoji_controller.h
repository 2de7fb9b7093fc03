#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"

namespace game {

class EmojiFX;

enum class EmojiType { Happy, Sad, Angry };

/// Shows the mood of a customer or a car, until it is hidden or another replaces it.
class EmojiController : public Component {
 public:
  static void Describe(Schema<EmojiController>& schema);

  /// It appears two frames later, above `anchor` or else above this object, and moves with it.
  void ShowEmoji(EmojiType type, Ref<SceneObject> anchor = {});
  void HideEmoji();

 private:
  const engine::Sprite& SpriteOf(EmojiType type) const;
  Routine Appear(EmojiType type, Ref<SceneObject> anchor);

  Template<EmojiFX> emojiTemplate;
  engine::Sprite happyEmoji;
  engine::Sprite sadEmoji;
  engine::Sprite angryEmoji;
  Vec3 emojiPositionOffset{0, 3, 0};

  Ref<EmojiFX> _activeEmojiFX;
  RoutineHandle appearing;
};

}  // namespace game
