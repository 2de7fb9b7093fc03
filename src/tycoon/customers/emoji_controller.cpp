/*
 * Puts one emoji at a time over a customer or a car. ShowEmoji clears the last one and starts a
 * routine that waits two frames before it creates the next; HideEmoji removes the one on view.
 */
#include "tycoon/customers/emoji_controller.h"

#include "engine/content/schema.h"
#include "engine/ui/world/sprite_renderer.h"
#include "tycoon/customers/emoji_fx.h"

namespace game {

void EmojiController::Describe(Schema<EmojiController>& schema) {
  schema.Required("emojiTemplate", &EmojiController::emojiTemplate);
  schema.Field("happyEmoji", &EmojiController::happyEmoji);
  schema.Field("sadEmoji", &EmojiController::sadEmoji);
  schema.Field("angryEmoji", &EmojiController::angryEmoji);
  schema.Field("emojiPositionOffset", &EmojiController::emojiPositionOffset);
}

void EmojiController::ShowEmoji(EmojiType type, Ref<SceneObject> anchor) {
  HideEmoji();
  // One that is still on its way would appear too, and nothing would ever remove it.
  appearing.Stop();
  appearing = StartRoutine(Appear(type, anchor));
}

void EmojiController::HideEmoji() {
  if (_activeEmojiFX) _activeEmojiFX->Destroy();
}

const engine::Sprite& EmojiController::SpriteOf(EmojiType type) const {
  if (type == EmojiType::Happy) return happyEmoji;
  return type == EmojiType::Sad ? sadEmoji : angryEmoji;
}

Routine EmojiController::Appear(EmojiType type, Ref<SceneObject> anchor) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  // Checked after the wait, so an anchor that is gone by then is replaced by this object too.
  if (!anchor) anchor = Object();
  _activeEmojiFX = Instantiate(emojiTemplate, anchor);
  _activeEmojiFX->spriteRenderer->SetSprite(SpriteOf(type));
  // Set in world space, so the anchor's rotation and scale don't change the offset.
  _activeEmojiFX->Object().SetPosition(anchor->Position() + emojiPositionOffset);
}

}  // namespace game
