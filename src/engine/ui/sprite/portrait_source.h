#pragma once

#include <optional>

#include "engine/render/portrait.h"
#include "engine/scene/ref.h"
#include "engine/ui/sprite/sprite_source.h"

namespace engine {

class Model;
class SceneObject;

/// A picture of a model or of a template, taken by the renderer.
class PortraitSource : public SpriteSource {
 public:
  float Aspect() const override { return aspect; }
  Picture Render(PixelSize size) const override;

  /// One of these two is the subject.
  Ref<Model> model;
  Template<SceneObject> tree;
  std::optional<Color> paint;
  Portrait pose{.zoom = 0.99f};
  float aspect = 1;
};

}  // namespace engine
