#pragma once

#include <map>

#include "engine/render/gpu/program.h"
#include "engine/render/pipeline/shadow_map.h"

namespace engine {

/// Lights meshes. All lighting is worked out per vertex, once for the sun and once for the shade,
/// which leaves a pixel only the choice between the two: that is what keeps software renderers and
/// old phones fast. Each mix of features is a program of its own, built when it is first needed.
class MeshShader {
 public:
  /// `shadows` may be null. Both must last until the next call.
  void Begin(const Stage& stage, const ShadowMap* shadows);

  void UseFor(const MeshItem& item);
  void UseFor(const StaticGeometry::ChunkKey& chunk);
  void UseForSilhouette(Color color);

 private:
  struct Features {
    int shadowSamples = 0;
    bool hasFog = false;
    FillShape fillShape = FillShape::None;
    bool isSilhouette = false;
    /// A merged patch, whose vertices are where they are drawn.
    bool isInPlace = false;
    bool isOrthographic = false;

    auto operator<=>(const Features&) const = default;
  };

  struct Variant {
    explicit Variant(const Features& features);

    gpu::Program program;
    bool knowsTheStage = false;
  };

  gpu::Program& Use(const Shading& shading, bool receivesShadows, bool isInPlace);
  gpu::Program& Use(const Features& features);
  void DescribeStage(gpu::Program& program) const;

  std::map<Features, Variant> variants;
  const Stage* stage = nullptr;
  const ShadowMap* shadows = nullptr;
};

}  // namespace engine
