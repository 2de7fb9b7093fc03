#pragma once

#include "engine/core/rect.h"
#include "engine/ui/paint/paint_styles.h"
#include "engine/ui/paint/transform_2d.h"

namespace engine {

class Sprite;
class TextLayout;

/// Where later drawing lands. Save a copy and set it back to undo a change.
struct PaintState {
  /// From the coordinates given to the drawing calls to the canvas.
  Transform2D transform;
  /// In canvas coordinates, whatever the transform.
  Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};
  float alpha = 1;
};

/// Records antialiased 2D drawing, back to front, on a canvas measured in logical pixels from its
/// top left corner with Y down. Only `Flush` needs OpenGL. Keep one and use it frame after frame:
/// it owns the glyph and sprite atlases.
class Painter {
 public:
  Painter();
  ~Painter();

  /// Starts an empty canvas of `logicalSize` that will cover `pixelSize` pixels.
  void Begin(Vec2 logicalSize, Vec2 pixelSize);
  /// Draws what was recorded over the current viewport of the bound framebuffer, and forgets it.
  void Flush();

  void DrawPanel(const Rect& rect, const PanelStyle& style);
  void DrawSprite(const Rect& rect, const Sprite& sprite, const ImageStyle& style = {});
  /// Draws a render target's texture: premultiplied alpha, bottom row first.
  void DrawTexture(const Rect& rect, unsigned glTexture, const ImageStyle& style = {});
  /// `corner` is the top left of the box that the text was laid out in.
  void DrawText(Vec2 corner, const TextLayout& layout, const TextInk& ink = {});

  PaintState state;
};

}  // namespace engine
