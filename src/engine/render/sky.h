#pragma once

#include "engine/render/daylight.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives the camera on its object a sky of its own, and the fog to go with it.
class Sky : public Component {
 public:
  static void Describe(Schema<Sky>& schema);

  /// Replaces the colours that the material has: "_Top", "_Horizon", "_SunColor", "_SkyLight".
  void ApplyTo(Daylight& light) const;

  Ref<Material> material;
};

}  // namespace engine
