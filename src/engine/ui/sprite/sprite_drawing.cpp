/*
 * Paints a drawing's layers in order onto one canvas, then adds the border around the result. Each
 * layer gets a transform from drawing units to pixels. Pictures are rendered at their final size
 * and sampled, while shapes are coloured from their distance to the path, which gives fills,
 * strokes, growth, blur and outlines from one formula. Colours are premultiplied throughout.
 */
#include "engine/ui/sprite/sprite_drawing.h"

namespace engine {
namespace {

void Blend(Vec4& pixel, Vec4 paint, SpriteLayer::Mode mode) {
  switch (mode) {
    case SpriteLayer::Mode::Over:
      pixel = Over(paint, pixel);
      break;
    case SpriteLayer::Mode::Inside:
      // The pixel's alpha stays as it was: p * a + a * (1 - p) = a. An empty pixel therefore stays
      // empty.
      pixel = paint * pixel.a + pixel * (1 - paint.a);
      break;
    case SpriteLayer::Mode::Cut:
      pixel *= 1 - paint.a;
      break;
  }
}

void PaintPicture(Picture& canvas, const SpriteLayer& layer, const Transform2D& toPixels) {
  const float scale = glm::length(toPixels.xAxis);
  // At least one pixel each way, however small the frame gets.
  const PixelSize size = glm::max(PixelSize(layer.frame.Size() * scale + 0.5f), 1);
  const Picture picture = layer.picture->Render(size);
  // On whole pixels an upright picture is copied rather than blurred.
  const Vec2 corner = glm::round(toPixels.Apply(layer.frame.min));
  const Vec2 across = glm::normalize(toPixels.xAxis);
  const Vec2 down = glm::normalize(toPixels.yAxis);
  const Vec4 tint = Premultiplied(layer.color);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      // Pixel centres lie at half coordinates. The dot products with the unit axes turn the offset
      // back into the picture's own upright coordinates.
      const Vec2 offset = Vec2(x, y) + 0.5f - corner;
      const Vec4 paint = Sample(picture, {glm::dot(offset, across), glm::dot(offset, down)});
      Blend(canvas.At(x, y), paint * tint, layer.mode);
    }
  }
}

}  // namespace

Vec2 SpriteDrawing::OuterSize() const { return size + 2 * border; }

float SpriteDrawing::Aspect() const { return OuterSize().x / OuterSize().y; }

Picture SpriteDrawing::Render(PixelSize pixels) const {
  // Half a pixel is left all round for the soft edge of the border.
  const Vec2 scale = glm::max(Vec2(pixels) - (border > 0 ? 1.0f : 0.0f), 1.0f) / OuterSize();
  // With a size of 100 and a border of 6, the outer size is 112, so 113 pixels give a scale of
  // (113 - 1) / 112 = 1.
  const Transform2D fromCenter = Transform2D::Compose(Vec2(pixels) / 2.0f, 0, scale);
  Picture canvas(pixels);
  for (const SpriteLayer& layer : layers) {
    // Read from right to left: the drawing's middle moves to the origin, the layer turns about it,
    // and the result is scaled and centred on the canvas.
    const Transform2D toPixels = fromCenter * Transform2D::Compose(Vec2(0), layer.degrees) *
                                 Transform2D::Compose(-size / 2.0f);
    if (layer.picture) {
      PaintPicture(canvas, layer, toPixels);
    } else {
      PaintShape(canvas, layer, toPixels);
    }
  }
  if (border > 0) AddBorder(canvas, border * scale.x, borderColor);
  return canvas;
}

void SpriteDrawing::PaintShape(Picture& canvas, const SpriteLayer& layer,
                               const Transform2D& toPixels) const {
  const float scale = glm::length(toPixels.xAxis);
  // A stroke of 4 reaches 2 to either side of its line.
  const float growth = (layer.grow + layer.stroke / 2) * scale;
  const float outline = layer.outline * scale;
  const float softness = std::max(layer.blur * scale, 1.0f);
  // The distances stop at `reach`, so it must cover the growth, the outline and the fade.
  const float reach = std::abs(growth) + outline + softness;
  const VectorPath path = layer.path.Transformed(toPixels);
  const bool isStroked = layer.stroke > 0;
  const PixelGrid<float> distances =
      isStroked ? path.Distances(canvas.Size(), reach) : path.SignedDistances(canvas.Size(), reach);

  // Measured after the transform, so the gradient runs down the canvas even when the layer is
  // turned.
  const Rect extent = path.Extent().Expanded(growth);
  const Vec4 ink = outline > 0 ? Premultiplied(borderColor) : Vec4(0);
  for (int y = 0; y < canvas.Height(); ++y) {
    const float down = InverseLerp(extent.min.y, extent.max.y, static_cast<float>(y) + 0.5f);
    const Vec4 color =
        Premultiplied(Lerp(layer.color, layer.bottomColor.value_or(layer.color), down));
    for (int x = 0; x < canvas.Width(); ++x) {
      const float depth = (isStroked ? -distances.At(x, y) : distances.At(x, y)) + growth;
      // The edge itself is half covered. With a softness of 4, coverage goes from 0 at a depth of
      // -2 to 1 at a depth of 2.
      const float filled = Clamp01(depth / softness + 0.5f);
      const float outlined = Clamp01((depth + outline) / softness + 0.5f);
      if (outlined <= 0) continue;
      // Drawn before the fill and only over what lower layers have painted. Without an outline the
      // ink is zero and changes nothing.
      Blend(canvas.At(x, y), ink * outlined, SpriteLayer::Mode::Inside);
      Blend(canvas.At(x, y), color * filled, layer.mode);
    }
  }
}

}  // namespace engine
