#pragma once

#include <vector>

#include "engine/render/gpu/program.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/pipeline/stage.h"

namespace engine {

/// One camera's sun shadows. What is static is drawn into a map that covers a little more than the
/// camera sees, and only again when the camera leaves it or the scene changes. What moves is
/// stamped onto a copy of that map every frame, and rubbed out again where it was.
class ShadowMap {
 public:
  ShadowMap();

  /// Returns whether what is static had to be drawn again. Leaves another target bound.
  bool Update(const Stage& stage);

  /// The map that shades a mesh.
  const gpu::Texture& TextureFor(const Mesh& mesh) const;
  const gpu::Texture& TextureForMerged() const { return whole.GetTexture(); }
  /// From the world to texture coordinates and depth.
  Mat4 WorldToTexture() const;
  /// In metres.
  float TexelSize() const;
  /// The depth in the view at which shadows end.
  float Reach() const { return reach; }

 private:
  /// What the static map was drawn from.
  struct Source {
    Vec3 toSun;
    std::uint32_t layers = 0;
    int version = -1;

    bool operator==(const Source&) const = default;
  };

  bool MayCastOutline(const Mesh& mesh) const;
  bool Suits(const Bounds& needed) const;
  void Cover(const Bounds& needed);
  void BeginDrawing(const gpu::RenderTarget& target);
  void DrawStatic(const Stage& stage);
  void DrawMoving(const Stage& stage);
  /// The texels that a box in the world can darken; empty when it is off the map.
  PixelRect TexelsUnder(const Bounds& bounds) const;

  gpu::Program program;
  gpu::RenderTarget still;
  gpu::RenderTarget whole;
  Source source;
  Quality quality = Quality::High;
  Mat4 worldToSun{1};
  /// In the sun's space.
  Bounds covered;
  float reach = 0;
  std::vector<PixelRect> stamped;
};

}  // namespace engine
