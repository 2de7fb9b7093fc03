#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/hit_list.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class RigidBody;

struct RaycastHit {
  Ref<Collider> collider;
  /// The body that the collider belongs to, if any.
  Ref<RigidBody> body;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

enum class Triggers { Include, Ignore };

/// Questions about the colliders as they stand now, bodies being at their true pose. Directions
/// may have any length. Casts skip what they start in, and rays also the backs of triangles.
namespace physics {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultQueryLayers = ~LayerMask::Of(kIgnoreRaycastLayer);

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                  LayerMask layers = kDefaultQueryLayers,
                                  Triggers triggers = Triggers::Include);

struct Ray {
  Vec3 origin;
  Vec3 direction;
  float maxDistance = kInfinity;
};

/// What `Raycast` gives for each of `rays`, into `hits` of the same length, walking the colliders
/// once for rays that lie close together, as a car's wheels do.
void RaycastEach(std::span<const Ray> rays, std::span<std::optional<RaycastHit>> hits,
                 LayerMask layers = kDefaultQueryLayers, Triggers triggers = Triggers::Include);

/// One hit per collider, nearest first.
HitList<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                               LayerMask layers = kDefaultQueryLayers,
                               Triggers triggers = Triggers::Include);

std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction,
                                  float maxDistance = kInfinity,
                                  LayerMask layers = kDefaultQueryLayers,
                                  Triggers triggers = Triggers::Include);

/// The first thing that the body's solid colliders would meet, going by the layer matrix and
/// among `layers`.
std::optional<RaycastHit> Sweep(RigidBody& body, Vec3 direction, float maxDistance = kInfinity,
                                Triggers triggers = Triggers::Ignore,
                                LayerMask layers = LayerMask::All());

/// Overlaps list the oldest collider first.
HitList<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                     Triggers triggers = Triggers::Include);
HitList<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation,
                                  LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Include);

}  // namespace physics
}  // namespace engine
