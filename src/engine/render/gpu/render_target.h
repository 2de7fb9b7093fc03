#pragma once

#include <array>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/gpu/texture.h"

namespace engine::gpu {

/// Something to draw into. Its colours are premultiplied by their alpha.
class RenderTarget {
 public:
  enum class Kind {
    Color,
    ColorAndDepth,
    /// Colour and depth with four samples a pixel. It has no texture: `CopyTo` resolves it.
    Antialiased,
    /// Its texture is the depth.
    DepthOnly,
    /// The back buffer of the open window.
    Window,
  };

  explicit RenderTarget(PixelSize size, Kind kind = Kind::ColorAndDepth);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// Directs drawing to all of it, or to an area, and switches clipping off.
  void Bind() const;
  void Bind(PixelRect area) const;

  /// Copies the colours to an area of `other`, which ends up bound. An antialiased target can only
  /// be copied to the whole of an offscreen one of its own size.
  void CopyTo(const RenderTarget& other, PixelRect area) const;
  /// Copies an area of the depth to the same area of a target of the same kind.
  void CopyDepthTo(const RenderTarget& other, PixelRect area) const;
  Bitmap Read() const;

  PixelSize Size() const { return size; }
  PixelRect Area() const { return {0, 0, size.x, size.y}; }
  const Texture& GetTexture() const { return texture.value(); }

 private:
  void AttachTexture(Texture::Format format, unsigned attachment);

  PixelSize size;
  unsigned handle = 0;
  unsigned colorBuffer = 0;
  unsigned depthBuffer = 0;
  std::optional<Texture> texture;
};

/// Puts back, when it ends, the target and area that were bound when it began.
class TargetScope {
 public:
  TargetScope();
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  int target = 0;
  std::array<int, 4> area{};
};

}  // namespace engine::gpu
