#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/gpu/texture.h"

namespace engine {

class AtlasPage;

enum class PaintShader { Flat, Panel, Glyph, Image };

/// A corner of a quad. Colours are premultiplied; shaders.h says what each shader reads.
struct PaintVertex {
  /// In clip space.
  Vec4 position;
  Vec2 point;
  glm::u8vec4 color;
  glm::u8vec4 lipColor;
  glm::u8vec4 outlineColor;
  Vec4 shape;
  Vec2 edge;
  Vec3 cut;
  Vec2 shine;
};

/// All that quads must have in common to be drawn in one call.
struct PaintMaterial {
  PaintShader shader = PaintShader::Flat;
  /// A partial fill or a shine, which cost more for every pixel.
  bool hasEffects = false;
  bool isOpaque = false;
  AtlasPage* page = nullptr;
  const gpu::Texture* texture = nullptr;
  /// In pixels from the bottom left of the canvas.
  std::optional<PixelRect> clip;

  bool operator==(const PaintMaterial&) const = default;
};

/// Quads sorted into as few batches as their overlaps allow: what is added joins an earlier batch
/// of its material when nothing drawn since then lies under it.
class PaintList {
 public:
  struct Batch {
    PaintMaterial material;
    /// Four for each quad, in order around it.
    std::vector<PaintVertex> vertices;
    std::vector<Rect> areas;

    bool Overlaps(const Rect& area) const;
  };

  /// Leaves out what lies wholly off the screen.
  void Add(const PaintMaterial& material, std::span<const PaintVertex> quads);
  std::span<const Batch> Batches() const { return std::span(batches).first(used); }
  void Clear() { used = 0; }

 private:
  Batch& BatchFor(const PaintMaterial& material, const Rect& area);

  /// Those beyond `used` are kept for their memory.
  std::vector<Batch> batches;
  size_t used = 0;
};

}  // namespace engine
