/*
 * Captures the current picture, saves it as a PNG when the environment asks, and returns it either
 * way.
 */
#include "support/snapshot.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/render/graphics.h"

namespace test {

engine::Bitmap Snapshot(std::string_view name) {
  engine::Bitmap picture = engine::Graphics::Get().Capture();
  if (const char* folder = std::getenv("SNAPSHOTS")) {
    picture.SavePng(fmt::format("{}/{}.png", folder, name));
  }
  return picture;
}

}  // namespace test
