#pragma once

#include "engine/render/daylight.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A scene's sun, sky and fog. A camera uses the one enabled last that lights any of its layers,
/// and the default daylight when there is none.
class Lighting : public Component, public Daylight {
 public:
  static void Describe(Schema<Lighting>& schema);

  void OnEnable() override;
  void OnDisable() override;

  LayerMask layers = LayerMask::All();
};

}  // namespace engine
