#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

namespace navigation {
class NavMesh;
struct NavSource;
}  // namespace navigation

/// Gives its scene a navigation mesh, baked from the scene's solid colliders that have no body,
/// as they stand when it starts or is first needed. Enabling it again bakes again.
class NavMeshSurface final : public Component {
 public:
  static void Describe(Schema<NavMeshSurface>& schema);

  void OnEnable() override;
  void OnStart() override { Mesh(); }
  void OnDisable() override;

  /// Null after a failed bake, which is an engine error.
  const std::shared_ptr<navigation::NavMesh>& Mesh();

 private:
  navigation::NavSource Gather() const;

  /// How far paths keep from walls.
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float stepHeight = 0.4f;
  /// In degrees.
  float maxSlope = 45;
  float cellSize = 0.25f;
  LayerMask layers = LayerMask::All();

  std::shared_ptr<navigation::NavMesh> mesh;
  bool isBaked = false;
};

}  // namespace engine
