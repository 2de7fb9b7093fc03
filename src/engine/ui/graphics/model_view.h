#pragma once

#include <optional>

#include "engine/render/gpu/render_target.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

class Model;

/// A live picture of a model or of a tree of objects, framed to fill the rectangle. It is drawn
/// only while it is in view. For a picture that never moves, a "model:" sprite is cheaper.
class ModelView : public Surface {
 public:
  static void Describe(Schema<ModelView>& schema);

  void Paint(Painter& painter, const Rect& box, const Look& look) override;

  Ref<Model> model;
  /// Shown instead of `model`: a template or any object, active or not.
  Ref<SceneObject> subject;
  /// At 180 it faces the viewer.
  float yaw = 215;
  float pitch = 22;
  float zoom = 1;
  /// Degrees per second of real time.
  float spin = 0;

 private:
  void Draw(PixelSize size);

  std::optional<gpu::RenderTarget> picture;
};

}  // namespace engine
