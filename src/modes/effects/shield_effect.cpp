/*
 * Shows the shield's visual for as long as the component lives.
 */
#include "modes/effects/shield_effect.h"

#include "engine/content/schema.h"
#include "online/game_info.h"

namespace game {

void ShieldEffect::Describe(Schema<ShieldEffect>& /*schema*/) {}

Ref<ShieldEffect> ShieldEffect::Create(SceneObject& target, Ref<SceneObject> effectRoot) {
  const Ref<ShieldEffect> shield = target.AddComponent<ShieldEffect>();
  shield->effectRoot = effectRoot;
  return shield;
}

void ShieldEffect::OnStart() {
  const Template<>& prefab = GameInfo::Instance().shieldEffectPrefab;
  // Without an effect root the visual hangs on the target itself; without a prefab the component
  // is still there, just with nothing to see.
  if (prefab) effect = Instantiate(prefab, effectRoot ? effectRoot : Ref<SceneObject>(&Object()));
}

void ShieldEffect::OnDestroy() {
  if (effect) effect->Destroy();
}

}  // namespace game
