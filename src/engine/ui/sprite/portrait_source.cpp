/*
 * Has the renderer draw a model or a template into a colour target of the requested size, then
 * reads the pixels back as a picture with premultiplied colours.
 */
#include "engine/ui/sprite/portrait_source.h"

#include "engine/modelling/model.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

SharedMesh Painted(const Model& model, std::optional<Color> paint) {
  if (!paint) return model.GetMesh();
  MeshData mesh = model.Mesh();
  // `paint` is the weight: 0 keeps the vertex's own colour, 1 replaces it and 0.5 mixes them
  // equally.
  for (Vertex& vertex : mesh.vertices) vertex.color = Lerp(vertex.color, *paint, vertex.paint);
  return std::make_shared<const Mesh>(std::move(mesh));
}

Picture ToPicture(const Bitmap& bitmap) {
  Picture picture(bitmap.size);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = Premultiplied(bitmap.At(x, y));
  }
  return picture;
}

}  // namespace

Picture PortraitSource::Render(PixelSize size) const {
  if (!model && !tree) return Picture(size);
  const gpu::TargetScope scope;
  const gpu::RenderTarget target(size, gpu::RenderTarget::Kind::Color);
  // If both subjects are set, the model wins.
  if (model) {
    Graphics::Get().DrawPortrait(Painted(*model, paint), pose, target);
  } else {
    Graphics::Get().DrawPortrait(*tree, pose, target);
  }
  return ToPicture(target.Read());
}

}  // namespace engine
