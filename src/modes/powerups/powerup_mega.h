#pragma once

#include "modes/abilities/ability.h"
#include "modes/effects/body_scale.h"

namespace game {

class ShieldEffect;

/// Twice the size, forty times the weight, and shielded. A second one extends the first.
class PowerupMega : public Ability {
 public:
  static void Describe(Schema<PowerupMega>& schema);

  void StartEffect() override;
  void EndEffect() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool ExtendsAnother();
  /// An arena has no way to right a car, so the giant keeps itself, and each car that it touches,
  /// on their wheels for a while after.
  void NoteShoved(const Collision& contact);

  static constexpr float kGrowth = 2;
  static constexpr float kMassFactor = 40;
  static constexpr float kScaleSeconds = 0.3f;

  Ref<ShieldEffect> shield;
  Ref<BodyScale> bodyScale;
  BodyScale::Handle scaleHandle = 0;
  /// Set from the start until the shrink has been handed over.
  bool applied = false;
};

}  // namespace game
