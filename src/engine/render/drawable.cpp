/*
 * Puts a renderer into the frame's list as an item that calls back to its `Draw`, unless its
 * bounds are empty.
 */
#include "engine/render/drawable.h"

#include "engine/content/schema.h"

namespace engine {

void Drawable::Describe(Schema<Drawable>& schema) {
  schema.Extends<Renderer>();
  schema.Field("order", &Drawable::order);
}

void Drawable::Submit(DrawList& list) {
  const Bounds bounds = WorldBounds();
  if (bounds.IsEmpty()) return;
  // Holds a bare `this`, so the drawable must outlive the list's use.
  const auto draw = [this](const DrawContext& context) {
    Guarded(this, "Draw", [&] { Draw(context); });
  };
  list.customs.push_back({draw, bounds, Object().Layer(), order});
}

}  // namespace engine
