#pragma once

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"

namespace game {

/// A car's spawn protection: it is a ghost to other cars for a while, and then until it is clear of
/// them. Periods may overlap, and the car is solid again when the last has ended.
class SpawnHandler : public Component {
 public:
  static void Describe(Schema<SpawnHandler>& schema);

  void OnCreate() override;
  void OnStart() override;

  /// A negative duration means `minInvulnerability`.
  void BeginGhost(float minDuration);
  bool IsGhost() const { return runningPeriods > 0; }
  /// Whether anything that is not part of this car is within its reach.
  bool FindOverlaps() const;

  BindableEvent<> ghostModeStart;
  BindableEvent<> ghostModeEnd;

 private:
  struct OriginalLayer {
    Ref<Collider> collider;
    int layer;
  };

  void FindCar();
  void MeasureCar();
  Routine Invulnerability(float minDuration);
  void MoveToGhostLayer();
  void RestoreLayers();

  float minInvulnerability = 2;
  /// What never keeps the car a ghost; with none named, the ground.
  LayerMask ignoreLayers;
  std::string ghostLayer = "PhasingVehicle";
  bool triggerOnStart = true;

  Ref<SceneObject> root;
  Ref<SceneObject> body;
  std::vector<OriginalLayer> originalMask;
  float detectDistance = 1;
  LayerMask groundMask;
  int runningPeriods = 0;
};

}  // namespace game
