#pragma once

#include <vector>

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace engine {

/// A place and a lens for a `CameraBrain` to take on. It draws nothing itself. Each damping is the
/// seconds in which about two thirds of a gap are closed; 0 closes it at once.
class VirtualCamera : public Component, public Lens {
 public:
  /// After everything that it may follow has moved.
  static constexpr int kOrder = 900;

  static void Describe(Schema<VirtualCamera>& schema);
  /// The enabled one with the highest priority; of equals, the one enabled last.
  static Ref<VirtualCamera> Foremost();

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  int priority = 10;
  /// What it keeps `followOffset` away from, or what its `TrackedDolly` stays level with.
  Ref<SceneObject> follow;
  Vec3 followOffset{0};
  float followDamping = 0;
  Ref<SceneObject> lookAt;
  Vec3 lookAtOffset{0};
  float lookAtDamping = 0;

 private:
  /// The share of a gap to close in this frame.
  float Closing(float damping) const;
  void Place();
  void Aim();

  static inline PerRun<std::vector<Ref<VirtualCamera>>> enabledCameras;

  bool settled = false;
};

}  // namespace engine
