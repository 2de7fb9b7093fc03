#pragma once

#include <filesystem>

#include "engine/core/bytes.h"
#include "engine/core/color.h"
#include "engine/render/pixel_rect.h"

namespace engine {

/// A picture in main memory: four bytes a pixel with straight alpha, the top row first.
struct Bitmap {
  PixelSize size;
  Bytes pixels;

  /// `y` counts from the top.
  Color At(int x, int y) const;
  Bytes ToPng() const;
  /// Makes missing folders, and throws `std::runtime_error` when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
