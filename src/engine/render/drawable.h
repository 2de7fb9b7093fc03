#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A renderer that draws itself, after the solid world, for each camera that sees its bounds: the
/// base of signs, bars and texts in the world.
class Drawable : public Renderer {
 public:
  static void Describe(Schema<Drawable>& schema);

  void Submit(DrawList& list) override;
  /// The camera's target and depth are bound; the `gpu::State` is the drawable's to set.
  virtual void Draw(const DrawContext& context) = 0;

  /// Lower orders are drawn first, and within one order the farthest.
  int order = 0;
};

}  // namespace engine
