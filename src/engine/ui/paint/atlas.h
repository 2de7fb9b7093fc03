#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/gpu/texture.h"

namespace engine {

/// One texture of an atlas. Its pixels wait in main memory until it is first drawn with.
class AtlasPage {
 public:
  static constexpr int kSide = 1024;

  explicit AtlasPage(gpu::Texture::Format format) : format(format) {}

  /// Nothing when there is no room left.
  std::optional<PixelRect> Reserve(PixelSize size);
  void Write(PixelRect area, Bytes pixels);
  const gpu::Texture& GetTexture();

 private:
  /// A row of images of about one height.
  struct Shelf {
    int top;
    int height;
    int usedWidth = 0;
  };
  struct Upload {
    PixelRect area;
    Bytes pixels;
  };

  gpu::Texture::Format format;
  std::vector<Shelf> shelves;
  std::vector<Upload> waiting;
  std::optional<gpu::Texture> texture;
};

struct AtlasRegion {
  AtlasPage* page = nullptr;
  /// From the centre of its first pixel to that of its last, so that no neighbour bleeds in.
  Rect uv;
};

/// Packs many small images into few textures.
class Atlas {
 public:
  explicit Atlas(gpu::Texture::Format format) : format(format) {}

  /// The image must be no larger than a page.
  AtlasRegion Add(PixelSize size, Bytes pixels);
  size_t PageCount() const { return pages.size(); }
  /// Makes every region invalid.
  void Clear() { pages.clear(); }

 private:
  gpu::Texture::Format format;
  std::deque<AtlasPage> pages;
};

}  // namespace engine
