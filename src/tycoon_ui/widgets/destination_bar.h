#pragma once

#include "framework/engine_names.h"

namespace game {

/// A marker whose material pulses. The X key switches the pulse on and off.
class DestinationBar : public Component {
 public:
  static void Describe(Schema<DestinationBar>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnApplicationQuit() override;

 private:
  Ref<Material> mat;
  float minRadius = 0.2f;
  float maxRadius = 0.4f;
  float frequency = 1;
  Ref<Text> descriptionText;
  Color descriptionTextHighlightColor;

  Color descriptionTextNormalColor;
  float initialRadius = 0;
  bool flashing = false;
};

}  // namespace game
