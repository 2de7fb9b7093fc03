#pragma once

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"

namespace engine {
struct MeshData;
}

namespace game {

class ChildMeshFitter;
class ComplexCarousel;

/// The carousel that picks the vehicle to race with. Turning it to an owned vehicle makes that
/// the player's; a locked one is only looked at.
class VehicleList : public Component {
 public:
  static void Describe(Schema<VehicleList>& schema);

  void OnStart() override { UpdateVehicleList(); }
  void OnUpdate() override;

  void UpdateVehicleList();
  void UpdateSelectedVehicleInfo();
  /// False while a vehicle that the player does not own is on show: that one cannot race.
  bool ShowsOwnedVehicle() const;

  /// Whether the vehicle shown is owned.
  BindableEvent<bool> vehicleChanged;
  int selected = -1;

 private:
  /// An owned vehicle chosen elsewhere, in the garage, is the one shown here too.
  void FollowPlayerVehicle();

  Ref<ComplexCarousel> carousel;
  Ref<ChildMeshFitter> meshFitter;
  Ref<Text> vehicleName;
};

/// Cuts a model into up to four pieces of debris, kept inactive until something uses them.
class VehicleSlicer : public Component {
 public:
  static void Describe(Schema<VehicleSlicer>& schema);

  void Slice();

  Ref<SceneObject> model;
  /// The colour of the faces that the cuts open.
  Color crossSectionMaterial = engine::kWhite;
  Ref<SceneObject> sliceRoot;

 private:
  /// The halves of `piece` cut by a plane given in the world; false when the plane misses it.
  bool Cut(SceneObject& piece, Vec3 point, Vec3 normal);
  void AddPiece(std::string name, engine::MeshData mesh, const SceneObject& from);
};

}  // namespace game
