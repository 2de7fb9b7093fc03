#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/render/gpu/render_target.h"

namespace engine {

/// A picture that a camera draws and the interface shows.
class RenderTexture : public Asset {
 public:
  static void Describe(Schema<RenderTexture>& schema);

  /// Made, transparent, when it is first asked for and after a change of size.
  const gpu::RenderTarget& Target();

  int width = 256;
  int height = 256;

 private:
  std::optional<gpu::RenderTarget> target;
};

}  // namespace engine
