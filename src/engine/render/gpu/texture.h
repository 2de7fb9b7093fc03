#pragma once

#include "engine/core/bytes.h"
#include "engine/render/pixel_rect.h"

namespace engine::gpu {

/// A picture that shaders sample, clamped at its edges. The first row uploaded lies at v = 0; what
/// is drawn into one has its bottom there.
class Texture {
 public:
  enum class Format {
    Rgba,
    /// One 16-bit float a pixel, read as `.r`.
    HalfFloat,
    /// Read through a `sampler2DShadow`.
    Depth,
  };
  enum class Filter { Nearest, Linear };

  /// Without `pixels` the contents are undefined until they are uploaded or drawn.
  explicit Texture(PixelSize size, Format format = Format::Rgba, Filter filter = Filter::Linear,
                   ByteView pixels = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Replaces an area with tightly packed rows.
  void Upload(PixelRect area, ByteView pixels);
  /// Makes it what a sampler uniform set to `unit` reads.
  void Bind(int unit = 0) const;

  PixelSize Size() const { return size; }

 private:
  friend class RenderTarget;

  unsigned handle = 0;
  PixelSize size;
  Format format;
};

}  // namespace engine::gpu
