/*
 * Describes the picture's size to the schema and makes its render target on demand, again whenever
 * the size differs.
 */
#include "engine/render/render_texture.h"

#include "engine/content/schema.h"
#include "engine/render/gpu/state.h"

namespace engine {

void RenderTexture::Describe(Schema<RenderTexture>& schema) {
  schema.Field("width", &RenderTexture::width);
  schema.Field("height", &RenderTexture::height);
}

const gpu::RenderTarget& RenderTexture::Target() {
  // A side of 0 or less counts as 1, so 0 by 256 gives 1 by 256.
  const PixelSize size = glm::max(PixelSize(width, height), 1);
  if (!target || target->Size() != size) {
    // Clearing needs the new target bound; the scope then gives the caller its own binding back.
    const gpu::TargetScope scope;
    target.emplace(size).Bind();
    gpu::ClearColor(kClear);
  }
  return *target;
}

}  // namespace engine
