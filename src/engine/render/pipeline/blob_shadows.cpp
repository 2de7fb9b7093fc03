/*
 * Draws soft dark discs on the ground under opaque shadow casters. Static items get one each if
 * they stand close to ground; moving ones are first grouped by touch, and each group gets a disc
 * shaped by its largest piece and fading with height. Both passes only fill the batch, which a
 * single Flush then draws.
 */
#include "engine/render/pipeline/blob_shadows.h"

namespace engine {
namespace {

constexpr Color kBlobColor{0.08f, 0.12f, 0.32f, 0.36f};
/// Anything wider is a building, which would get the blob on its own floor.
constexpr float kWidestCaster = 9;
constexpr float kLowestStaticCaster = 0.8f;
constexpr float kTouchingDistance = 0.1f;
constexpr float kFadeHeight = 8;

struct Caster {
  /// The piece that gives the blob its shape.
  const MeshItem* largest;
  Bounds bounds;
};

float Footprint(const MeshItem* item) { return item->bounds.Size().x * item->bounds.Size().z; }

// The box is widened by 2 so that a blob still shows when its caster is just out of view.
bool CastsBlob(const MeshItem& item, const Stage& stage) {
  const Vec3 size = item.bounds.Size();
  return item.castsShadows && item.shading.blending == Blending::Opaque &&
         HasLayer(stage.layers, item.layer) && std::max(size.x, size.z) < kWidestCaster &&
         stage.view.Sees({item.bounds.min - 2.0f, item.bounds.max + 2.0f}) &&
         (stage.view.lens.orthographic ||
          stage.view.DepthOf(item.bounds.min) < 2 * stage.light.shadowDistance);
}

bool Touch(const Bounds& a, const Bounds& b) {
  // A gap is negative where the boxes overlap on that axis, so boxes 0.05 apart along x that
  // overlap in y and z touch.
  const Vec3 gap = glm::max(a.min - b.max, b.min - a.max);
  return std::max({gap.x, gap.y, gap.z}) < kTouchingDistance;
}

std::vector<Caster> GroupTouching(std::vector<const MeshItem*> items) {
  // The largest footprints come first, so the piece that starts a group is its largest.
  std::ranges::stable_sort(items, std::greater(), Footprint);
  std::vector<Caster> casters;
  for (const MeshItem* item : items) {
    // Items of the same mesh as the largest stay apart: two equal cars side by side keep a blob
    // each, while equal wheels still join the car's body.
    const auto whole = std::ranges::find_if(casters, [&](const Caster& caster) {
      return caster.largest->mesh != item->mesh && Touch(caster.bounds, item->bounds);
    });
    if (whole == casters.end()) {
      casters.push_back({item, item->bounds});
    } else {
      whole->bounds.Add(item->bounds);
    }
  }
  return casters;
}

void AddBlob(const MeshItem& shape, const StaticGeometry::Ground& ground, float strength,
             const Stage& stage, SoftBatch& batch) {
  const auto halfAxis = [&](int axis) {
    // A matrix column times the mesh's size is the full side in the world, so 0.62 of it reaches
    // past the half: a side of 2 on level ground gives 1.24 + 0.2 = 1.44.
    const Vec3 side = Vec3(shape.matrix[axis]) * shape.mesh->GetBounds().Size()[axis];
    const Vec3 flat = ProjectOnPlane(side, ground.normal);
    return flat * 0.62f + Normalized(flat) * 0.2f;
  };
  const float lean = std::min(shape.bounds.Size().y * 0.25f, 0.8f);
  const Vec3 center = ground.point + ground.normal * 0.04f -
                      ProjectOnPlane(stage.light.ToSun(), ground.normal) * lean;
  batch.AddDisc(center, halfAxis(0), halfAxis(2), kBlobColor.WithAlpha(kBlobColor.a * strength));
}

void AddMovingBlobs(const Stage& stage, SoftBatch& batch) {
  std::vector<const MeshItem*> items;
  for (const MeshItem* item : stage.loose) {
    if (!item->staticKey && CastsBlob(*item, stage)) items.push_back(item);
  }
  for (const Caster& caster : GroupTouching(std::move(items))) {
    const Vec3 center = caster.largest->bounds.Center();
    const StaticGeometry::Ground foot{{center.x, caster.bounds.min.y, center.z}, kUp};
    const auto ground = stage.merged.GroundBelow(center, stage.layers).value_or(foot);
    // Without ground below, the foot stands in for it and the blob is at full strength. A foot 2
    // above ground gives 1 - 2 / 8 = 0.75, and one sunk into it is clamped to 1.
    const float strength = 1 - Clamp01((foot.point.y - ground.point.y) / kFadeHeight);
    AddBlob(*caster.largest, ground, strength, stage, batch);
  }
}

void AddStaticBlobs(const Stage& stage, SoftBatch& batch) {
  for (const MeshItem& item : stage.list.meshes) {
    if (!item.staticKey || item.bounds.Size().y < kLowestStaticCaster) continue;
    if (!CastsBlob(item, stage)) continue;
    // The search starts 0.3 above the bottom, to find ground that the item is sunk into. With a
    // bottom at 1, ground from 1.3 down to just above 0.7 counts.
    const Vec3 ankle(item.bounds.Center().x, item.bounds.min.y + 0.3f, item.bounds.Center().z);
    const auto ground = stage.merged.GroundBelow(ankle, stage.layers);
    if (ground && ankle.y - ground->point.y < 0.6f) AddBlob(item, *ground, 1, stage, batch);
  }
}

}  // namespace

void DrawBlobShadows(const Stage& stage, SoftBatch& batch) {
  AddStaticBlobs(stage, batch);
  AddMovingBlobs(stage, batch);
  batch.Flush(stage.view, {.softness = 0.55f, .hugsGround = true});
}

}  // namespace engine
