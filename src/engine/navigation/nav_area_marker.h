#pragma once

#include "engine/navigation/nav_area.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives the colliders at and below its object an area other than `Walkable`.
class NavAreaMarker final : public Component {
 public:
  static void Describe(Schema<NavAreaMarker>& schema);

  NavArea area = NavArea::Walkable;
};

}  // namespace engine
