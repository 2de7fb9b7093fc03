#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace engine {

/// How a model poses for a picture of its own. It is framed to fill the picture.
struct Portrait {
  /// The model's turn: at 0 it faces away, at 180 it faces the viewer.
  float yaw = 215;
  /// How steeply the viewer looks down.
  float pitch = 22;
  float fieldOfView = 24;
  /// Above 1 the model reaches beyond the picture.
  float zoom = 0.94f;
  /// Leaves room for every yaw, so that the model keeps its size while it turns.
  bool turns = false;

  View Frame(const std::vector<MeshItem>& items, float aspect) const;
};

}  // namespace engine
