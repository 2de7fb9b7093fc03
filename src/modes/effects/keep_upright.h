#pragma once

#include "framework/engine_names.h"

namespace game {

/// Turns a car's body back towards upright for a while, once it leans far: for cars that an
/// effect throws about, since an arena has no way to right a car on its side or its roof.
class KeepUpright final : public Component {
 public:
  static void Describe(Schema<KeepUpright>& schema);
  /// Gives the body one, or the one that it has at least `seconds` more.
  static void For(RigidBody& body, float seconds);

  void OnUpdate() override;

 private:
  /// Left of its time.
  float seconds = 0;
};

}  // namespace game
