#include "engine/render/pipeline/shadow_map.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/gpu/state.h"
#include "engine/render/pipeline/mesh_batches.h"

namespace engine {
namespace {

constexpr int kTexels = 2048;
/// How much more than is needed gets drawn, so that the camera can move before the next redraw.
constexpr float kSlack = 1.25f;
/// Sizes come in steps and places in whole texels, so that a redraw leaves edges where they were.
constexpr float kSizeStep = 1.2f;
constexpr float kSmallestSize = 8;
/// Seen from above, only this much of the scene's height is sure to receive shadows.
constexpr float kReceivingHeight = 16;
constexpr float kLargestOutlineCaster = 7;
constexpr float kShareOfViewForExactShadow = 0.2f;
/// Stamps are rubbed out in whole tiles of this many texels, so that hundreds of small things
/// cost a few copies rather than one each.
constexpr int kRubTile = 64;
constexpr int kRubTiles = kTexels / kRubTile;

constexpr char kVertexShader[] = R"(
uniform mat4 worldToTexture;

void main() {
  vec3 point = (worldToTexture * vec4(ToWorld(position), 1)).xyz * 2.0 - 1.0;
  // What lies nearer to the sun than the map reaches still casts its shadow.
  gl_Position = vec4(point.xy, max(point.z, -1.0), 1);
})";

/// Only the faces turned away from the sun are drawn: a lit face then never shades itself.
gpu::State CasterState(bool isMirrored) {
  return {.depthTest = gpu::DepthTest::InFront,
          .writesDepth = true,
          .cull = isMirrored ? gpu::Cull::Back : gpu::Cull::Front,
          .writesColor = false};
}

void DrawCasters(const std::vector<const MeshItem*>& items, GpuMesh& (Mesh::*form)() const) {
  for (const MeshBatch& batch : GroupIntoBatches(items)) {
    gpu::Apply(CasterState(batch.isMirrored));
    std::invoke(form, *batch.first->mesh).Draw(batch.instances);
  }
}

/// Whether the view takes in the ground that a shadow is likely to fall on.
bool SeesShadowOf(const Bounds& caster, const View& view, Vec3 toSun) {
  const Vec3 offset = -toSun * (2 * caster.Size().y + 4);
  Bounds swept = caster;
  swept.Add({caster.min + offset, caster.max + offset});
  return view.Sees(swept);
}

bool LooksLarge(const Bounds& bounds, const View& view) {
  const float viewHeight = 2 * view.HalfSizeAt(view.DepthOf(bounds.Center())).y;
  return Length(bounds.Size()) > kShareOfViewForExactShadow * viewHeight;
}

Bounds SceneBounds(const Stage& stage) {
  Bounds bounds;
  for (const auto& [key, chunk] : stage.merged.Chunks()) {
    if (HasLayer(stage.layers, key.layer)) bounds.Add(chunk.bounds);
  }
  // What moves would shift the bounds all the time, so it only counts where it sticks out.
  for (const MeshItem* item : stage.loose) {
    if (stage.merged.Chunks().empty() || !bounds.Contains(item->bounds.Center())) {
      bounds.Add(item->bounds);
    }
  }
  return bounds;
}

float ShadowReach(const Stage& stage, const Bounds& scene) {
  const View& view = stage.view;
  if (view.lens.orthographic) return view.lens.farClip;
  const auto ground = stage.merged.GroundBelow(view.position, stage.layers);
  const float height = view.position.y - (ground ? ground->point.y : scene.min.y);
  return stage.light.shadowDistance + 2.5f * std::max(height - 5, 0.0f);
}

/// The corners of what is left of the view up to `reach`, between two heights.
std::vector<Vec3> VisibleCorners(const View& view, float reach, float bottom, float top) {
  const auto corner = [&](int bits) {
    return view.FromViewport({bits & 1, bits >> 1 & 1, bits & 4 ? reach : view.lens.nearClip});
  };
  std::vector<Vec3> corners;
  for (int bits = 0; bits < 8; ++bits) {
    const Vec3 from = corner(bits);
    if (from.y >= bottom && from.y <= top) corners.push_back(from);
    for (const int axis : {1, 2, 4}) {
      const Vec3 to = corner(bits | axis);
      for (const float height : {bottom, top}) {
        if ((from.y < height) == (to.y < height)) continue;
        corners.push_back(Lerp(from, to, InverseLerp(from.y, to.y, height)));
      }
    }
  }
  return corners;
}

/// The box in the sun's space around all that is both in the scene and in the view.
Bounds NeededBox(const View& view, float reach, const Bounds& scene, const Mat4& worldToSun) {
  const float top =
      view.lens.orthographic ? std::min(scene.max.y, scene.min.y + kReceivingHeight) : scene.max.y;
  Bounds seen;
  for (const Vec3 corner : VisibleCorners(view, reach, scene.min.y, top)) {
    seen.Add(Vec3(worldToSun * Vec4(corner, 1)));
  }
  const Bounds all = scene.Transformed(worldToSun);
  const Bounds both{glm::max(seen.min, all.min), glm::min(seen.max, all.max)};
  return glm::all(glm::lessThanEqual(both.min, both.max)) ? both : Bounds{Vec3(0), Vec3(0)};
}

/// Rectangles of whole tiles that together cover every one of `areas`.
std::vector<PixelRect> TilesCovering(std::span<const PixelRect> areas) {
  std::vector<std::uint64_t> rows(kRubTiles);
  static_assert(kRubTiles <= 64);
  for (const PixelRect& area : areas) {
    const int firstColumn = area.x / kRubTile;
    const int lastColumn = (area.x + area.width - 1) / kRubTile;
    const std::uint64_t columns = (~std::uint64_t{0} >> (63 - lastColumn + firstColumn))
                                  << firstColumn;
    for (int row = area.y / kRubTile; row <= (area.y + area.height - 1) / kRubTile; ++row) {
      rows[row] |= columns;
    }
  }
  std::vector<PixelRect> tiles;
  for (int row = 0; row < kRubTiles; ++row) {
    for (int column = 0; column < kRubTiles;) {
      if ((rows[row] >> column & 1) == 0) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < kRubTiles && (rows[row] >> column & 1) != 0) ++column;
      const PixelRect run{first * kRubTile, row * kRubTile, (column - first) * kRubTile, kRubTile};
      // A run under one of the same width grows it downwards.
      const auto above = std::ranges::find_if(tiles, [&](const PixelRect& tile) {
        return tile.x == run.x && tile.width == run.width && tile.y + tile.height == run.y;
      });
      if (above != tiles.end()) {
        above->height += kRubTile;
      } else {
        tiles.push_back(run);
      }
    }
  }
  return tiles;
}

Vec3 SizeToCover(const Bounds& needed) {
  const Vec3 size = glm::max(needed.Size() * kSlack, kSmallestSize);
  return glm::pow(Vec3(kSizeStep), glm::ceil(glm::log(size) / std::log(kSizeStep)));
}

}  // namespace

ShadowMap::ShadowMap()
    : program(std::string(GpuMesh::kShaderInputs) + kVertexShader, "void main() {}"),
      still(PixelSize(kTexels), gpu::RenderTarget::Kind::DepthOnly),
      whole(PixelSize(kTexels), gpu::RenderTarget::Kind::DepthOnly) {}

bool ShadowMap::Update(const Stage& stage) {
  const Source current{stage.light.ToSun(), stage.layers, stage.merged.Version()};
  const Bounds scene = SceneBounds(stage);
  quality = stage.quality;
  worldToSun = glm::mat4_cast(glm::conjugate(LookRotation(-current.toSun)));
  reach = ShadowReach(stage, scene);

  const Bounds needed = NeededBox(stage.view, reach, scene, worldToSun);
  const bool hasLeftTheMap = !Suits(needed);
  if (hasLeftTheMap) Cover(needed);
  const bool isStale = std::exchange(source, current) != current || hasLeftTheMap;
  if (isStale) DrawStatic(stage);
  DrawMoving(stage);
  return isStale;
}

const gpu::Texture& ShadowMap::TextureFor(const Mesh& mesh) const {
  // Its own outline would blotch it.
  return MayCastOutline(mesh) ? still.GetTexture() : whole.GetTexture();
}

Mat4 ShadowMap::WorldToTexture() const {
  return glm::translate(glm::scale(Mat4(1), 1.0f / covered.Size()), -covered.min) * worldToSun;
}

float ShadowMap::TexelSize() const {
  return std::max(covered.Size().x, covered.Size().y) / kTexels;
}

bool ShadowMap::MayCastOutline(const Mesh& mesh) const {
  return quality != Quality::Ultra && Length(mesh.GetBounds().Size()) < kLargestOutlineCaster;
}

bool ShadowMap::Suits(const Bounds& needed) const {
  if (covered.IsEmpty() || !covered.Contains(needed.min) || !covered.Contains(needed.max)) {
    return false;
  }
  const Vec3 excess = covered.Size() / SizeToCover(needed);
  return std::max(excess.x, excess.y) < 1.5f;
}

void ShadowMap::Cover(const Bounds& needed) {
  const Vec3 size = SizeToCover(needed);
  const Vec3 texel = size / static_cast<float>(kTexels);
  const Vec3 corner = glm::floor((needed.Center() - size * 0.5f) / texel) * texel;
  covered = {corner, corner + size};
}

void ShadowMap::BeginDrawing(const gpu::RenderTarget& target) {
  target.Bind();
  // The rim stays clear, since it stands for everything beyond the map.
  gpu::SetClip(PixelRect{1, 1, kTexels - 2, kTexels - 2});
  program.Use();
  program.Set("worldToTexture", WorldToTexture());
}

void ShadowMap::DrawStatic(const Stage& stage) {
  still.Bind();
  gpu::ClearDepth();
  BeginDrawing(still);
  gpu::Apply(CasterState(false));
  for (const auto& [key, chunk] : stage.merged.Chunks()) {
    const bool casts = key.castsShadows && HasLayer(stage.layers, key.layer);
    if (casts && TexelsUnder(chunk.bounds).width > 0) chunk.mesh->DrawInPlace();
  }
  stamped = {still.Area()};
}

void ShadowMap::DrawMoving(const Stage& stage) {
  for (const PixelRect& tile : TilesCovering(std::exchange(stamped, {}))) {
    still.CopyDepthTo(whole, tile);
  }

  std::vector<const MeshItem*> exact;
  std::vector<const MeshItem*> outlined;
  for (const MeshItem* item : stage.loose) {
    if (!item->castsShadows || item->shading.blending != Blending::Opaque) continue;
    const PixelRect area = TexelsUnder(item->bounds);
    if (area.width == 0 || !SeesShadowOf(item->bounds, stage.view, source.toSun)) continue;
    const bool isRough = MayCastOutline(*item->mesh) && !LooksLarge(item->bounds, stage.view);
    (isRough ? outlined : exact).push_back(item);
    stamped.push_back(area);
  }

  BeginDrawing(whole);
  DrawCasters(exact, &Mesh::Uploaded);
  DrawCasters(outlined, &Mesh::UploadedOutline);
}

PixelRect ShadowMap::TexelsUnder(const Bounds& bounds) const {
  const Bounds onMap = bounds.Transformed(WorldToTexture());
  const auto toTexel = [](Vec2 point, float margin) {
    return PixelSize(
        glm::clamp(point * static_cast<float>(kTexels) + margin, 0.0f, 1.0f * kTexels));
  };
  const PixelSize first = toTexel(onMap.min, -1);
  const PixelSize size = toTexel(onMap.max, 2) - first;
  return size.x > 0 && size.y > 0 ? PixelRect{first.x, first.y, size.x, size.y} : PixelRect{};
}

}  // namespace engine
