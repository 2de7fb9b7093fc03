#pragma once

#include "framework/engine_names.h"

namespace game {

class SurfaceInfo;

/// Tells wheels what kind of ground the collider beside it is.
class Surface : public Component {
 public:
  static void Describe(Schema<Surface>& schema);

  void OnCreate() override;

  Ref<SurfaceInfo> info;
};

}  // namespace game
