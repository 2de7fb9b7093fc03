/*
 * Reads single pixels of a picture, and encodes the whole of it as PNG in memory before writing it
 * to a file.
 */
#include "engine/render/bitmap.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine {

Color Bitmap::At(int x, int y) const {
  // Four bytes a pixel, row by row: in a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 =
  // 36. An x past the row's end reads from the next row; `at` throws only past the end of the
  // bytes.
  const size_t first = (static_cast<size_t>(y) * size.x + x) * 4;
  const auto channel = [&](size_t index) { return pixels.at(first + index) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

Bytes Bitmap::ToPng() const {
  const auto append = [](void* file, void* data, int count) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    Bytes& bytes = *static_cast<Bytes*>(file);
    bytes.insert(bytes.end(), first, first + count);
  };
  Bytes png;
  stbi_write_png_to_func(append, &png, size.x, size.y, 4, pixels.data(), size.x * 4);
  return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  // The error code keeps this call from throwing; a folder that is still missing makes the stream
  // fail below.
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  std::ofstream out(file, std::ios::binary);
  // Flushed here so that a late write error shows in the check that follows.
  out << AsText(ToPng()) << std::flush;
  if (!out) throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
}

}  // namespace engine
