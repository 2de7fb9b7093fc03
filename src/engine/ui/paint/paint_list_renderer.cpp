/*
 * Draws the batches of a paint list from one shared vertex buffer. Draw first has Upload join the
 * vertices of all batches and bring their atlas pages up to date, then for each batch sets the
 * state with Use and draws its range of indices. Programs are built when a material first needs
 * them.
 */
#include "engine/ui/paint/paint_list_renderer.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/unicode.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/shaders.h"

namespace engine {
namespace {

// Two quads have 8 vertices and 12 indices.
size_t IndexCount(size_t vertexCount) { return vertexCount / 4 * 6; }

std::vector<std::uint32_t> QuadIndices(size_t vertexCount) {
  std::vector<std::uint32_t> indices;
  for (std::uint32_t first = 0; first < vertexCount; first += 4) {
    // Two triangles that share the diagonal from the first corner to the third, which needs the
    // corners in order around the quad.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return indices;
}

}  // namespace

PaintListRenderer::PaintListRenderer() {
  constexpr auto kByte = gpu::Attribute::Type::UnsignedByte;
  // The first number of each entry is the attribute's location, which the vertex shader has to
  // agree with; the offsets follow PaintVertex.
  vertexArray.SetVertices(vertexBuffer, sizeof(PaintVertex),
                          {{0, 4, offsetof(PaintVertex, position)},
                           {1, 2, offsetof(PaintVertex, point)},
                           {2, 4, offsetof(PaintVertex, color), kByte},
                           {3, 4, offsetof(PaintVertex, lipColor), kByte},
                           {4, 4, offsetof(PaintVertex, outlineColor), kByte},
                           {5, 4, offsetof(PaintVertex, shape)},
                           {6, 2, offsetof(PaintVertex, edge)},
                           {7, 3, offsetof(PaintVertex, cut)},
                           {8, 2, offsetof(PaintVertex, shine)}});
  vertexArray.SetIndices(indexBuffer);
}

void PaintListRenderer::Draw(const PaintList& list, gpu::DepthTest depthTest) {
  Upload(list);
  const PixelRect viewport = gpu::Viewport();
  // Counts indices, not vertices: after a batch of 8 vertices the next one starts at 12. This
  // relies on Upload joining the batches in the same order.
  size_t first = 0;
  for (const PaintList::Batch& batch : list.Batches()) {
    const size_t count = IndexCount(batch.vertices.size());
    Use(batch.material, depthTest, viewport);
    vertexArray.Draw(count, first);
    first += count;
  }
  // Otherwise the last batch's clip would stay on for whatever is drawn next.
  gpu::SetClip(std::nullopt);
}

void PaintListRenderer::Upload(const PaintList& list) {
  vertices.clear();
  for (const PaintList::Batch& batch : list.Batches()) {
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    // Changing a texture between two draws would make the driver finish the first one.
    if (batch.material.page) batch.material.page->GetTexture();
  }
  vertexBuffer.Upload(vertices);
  // The pattern is the same for every list, so it is uploaded again only when it is too short.
  // Doubling makes that rare: 400 vertices prepare for 800.
  if (vertices.size() > indexedVertices) {
    indexedVertices = vertices.size() * 2;
    indexBuffer.Upload(QuadIndices(indexedVertices));
  }
}

void PaintListRenderer::Use(const PaintMaterial& material, gpu::DepthTest depthTest,
                            PixelRect viewport) {
  ProgramFor(material).Use();
  if (material.page) material.page->GetTexture().Bind();
  if (material.texture) material.texture->Bind();
  gpu::Apply({.blend = material.isOpaque ? gpu::Blend::Off : gpu::Blend::Premultiplied,
              .depthTest = depthTest});

  std::optional<PixelRect> clip = material.clip;
  if (clip) {
    // The material's clip starts at the canvas corner, while the viewport may start elsewhere in
    // the target.
    clip->x += viewport.x;
    clip->y += viewport.y;
  }
  // Set even when empty, which lifts the clip of the batch before.
  gpu::SetClip(clip);
}

const gpu::Program& PaintListRenderer::ProgramFor(const PaintMaterial& material) {
  const std::pair key(material.shader, material.hasEffects);
  if (const auto known = programs.find(key); known != programs.end()) return known->second;
  // A panel with effects gets PANEL and EFFECTS defined, so one pair of sources serves all the
  // programs.
  const std::string prelude =
      fmt::format("#define {}\n{}", unicode::ToUpper(EnumName(material.shader)),
                  material.hasEffects ? "#define EFFECTS\n" : "");
  // Adding to a map moves none of its elements, so references returned earlier stay valid.
  return programs.try_emplace(key, paint_shaders::kVertex, paint_shaders::kFragment, prelude)
      .first->second;
}

}  // namespace engine
