#pragma once

#include "framework/engine_names.h"

namespace game {

/// Marks a car's body as shielded, which damage, pushes, captures, props, grass and the crown all
/// respect. Destroying it ends the shield.
class ShieldEffect : public Component {
 public:
  static void Describe(Schema<ShieldEffect>& schema);
  static Ref<ShieldEffect> Create(SceneObject& target, Ref<SceneObject> effectRoot);

  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<SceneObject> effectRoot;
  Ref<SceneObject> effect;
};

}  // namespace game
