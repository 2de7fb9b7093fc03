#pragma once

#include <memory>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/gpu/state.h"
#include "engine/ui/paint/glyph_cache.h"
#include "engine/ui/paint/paint_list.h"
#include "engine/ui/paint/paint_styles.h"
#include "engine/ui/paint/sprite_cache.h"
#include "engine/ui/paint/transform_2d.h"

namespace engine {

class PaintListRenderer;
class PaintEffects;
class TextLayout;
struct PlacedGlyph;

/// Where later drawing lands. Save a copy and set it back to undo a change.
struct PaintState {
  /// From the coordinates given to the drawing calls to the canvas.
  Transform2D transform;
  /// In canvas coordinates, whatever the transform.
  Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};
  float alpha = 1;
};

/// Records antialiased 2D drawing, back to front, on a canvas measured in logical pixels from its
/// top left corner with Y down. Only `Flush` and portraits need OpenGL. Keep one and use it frame
/// after frame: it owns the glyph and sprite atlases.
class Painter {
 public:
  Painter();
  ~Painter();

  /// Starts an empty canvas of `logicalSize` that will cover `pixelSize` pixels.
  void Begin(Vec2 logicalSize, Vec2 pixelSize);
  /// Draws what was recorded over the current viewport of the bound framebuffer, and forgets it.
  void Flush(gpu::DepthTest depthTest = gpu::DepthTest::Off);
  /// Lays the canvas for what follows into a 3D scene, where one of its units covers about
  /// `pixelsPerUnit` pixels. `Begin` makes it flat again.
  void SetPlane(const Mat4& clipFromCanvas, float pixelsPerUnit);
  /// How many draw calls `Flush` would make now.
  size_t BatchCount() const { return list.Batches().size(); }

  void DrawPanel(const Rect& rect, const PanelStyle& style);
  void DrawSprite(const Rect& rect, const Sprite& sprite, const ImageStyle& style = {});
  /// Draws a render target's texture: premultiplied alpha, bottom row first. It must last until
  /// `Flush`.
  /// `uv` is the part of the texture, from the corner that goes to the rectangle's first.
  void DrawTexture(const Rect& rect, const gpu::Texture& texture, const ImageStyle& style = {},
                   const Rect& uv = {{0, 1}, {1, 0}});
  /// `corner` is the top left of the box that the text was laid out in.
  void DrawText(Vec2 corner, const TextLayout& layout, const TextInk& ink = {});

  PaintState state;

 private:
  /// One layer of a text: its shadow, its outline or its letters.
  struct GlyphPass {
    Color color;
    bool obeysColorTags = false;
    /// Both in ems.
    float growth = 0;
    float drop = 0;
  };

  void DrawShadow(const Rect& rect, const PanelStyle& style);
  void DrawGloss(const Rect& rect, const PanelStyle& style);
  void AddPanel(const Rect& rect, const PanelStyle& style, const PaintEffects& effects,
                float softness, bool hasMiddle = true);
  void AddImage(const Rect& rect, const Rect& uv, PaintMaterial material, const ImageStyle& style);
  void AddGlyphs(Vec2 corner, const TextLayout& layout, const GlyphPass& pass);
  void AddGlyphQuad(Vec2 origin, const PlacedGlyph& glyph, const GlyphCache::Entry& entry,
                    const GlyphPass& pass);

  bool IsVisible(const Rect& rect) const;
  /// How many pixels one unit of the drawing calls covers along each axis, and on average.
  Vec2 PixelScales() const;
  float PixelScale() const;
  Vec4 Project(Vec2 point) const;
  glm::u8vec4 Faded(Vec4 premultiplied) const;
  /// Moves `quads` to the paint list.
  void Submit(PaintMaterial material);

  Mat4 projection{1};
  Vec2 canvasPixels{0};
  float canvasScale = 1;

  GlyphCache glyphs;
  SpriteCache sprites;
  PaintList list;
  std::vector<PaintVertex> quads;
  std::unique_ptr<PaintListRenderer> renderer;
};

}  // namespace engine
