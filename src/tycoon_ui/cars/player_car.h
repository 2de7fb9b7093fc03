#pragma once

#include "tycoon_ui/cars/car.h"

namespace game {

class CarUI;
class CarWaypoint;
class CityCarRace;

/// The parking place of one garage car in a city. It builds that car as a track car, and keeps it
/// in the paint that the player chose, or in that of a locked car.
class PlayerCar : public Component {
 public:
  static void Describe(Schema<PlayerCar>& schema);

  void OnCreate() override;
  void OnEnable() override;

  /// Does nothing once the car is built.
  void Initialize();
  void Initialize(Ref<CarData> data, Ref<SceneObject> parent);
  void ForceReInit();

  /// What is left out is taken from the car's active customisation.
  void UpdateMaterial(Ref<Material> material = {}, std::string custId = {});
  void CustomizationChanged(const std::string& carId, const std::string& custId);
  /// For whatever has unlocked a car.
  static void NewCarPurchased() { CarUnlocked.Raise(); }

  Ref<Material> DefaultMaterial() const;
  Ref<CarData> GetCarData() const { return carData; }
  Ref<CarWaypoint> GetParkEntryWaypoint() const { return playerCarEntryWaypoint; }
  Ref<CarWaypoint> GetParkWaypoint() const { return playerCarParkWaypoint; }

  /// Raised when a car is unlocked; the locked cars of the garage rebuild themselves.
  using NewCarUnlockedEvent = Event<>;
  static inline NewCarUnlockedEvent CarUnlocked;

  bool initialized = false;
  Ref<CarData> carData;
  Car car;
  Ref<CityCarRace> cityCarRace;
  /// The label over its parking place.
  Ref<CarUI> carUI;
  Ref<CarWaypoint> playerCarParkWaypoint;
  Ref<CarWaypoint> playerCarEntryWaypoint;
  std::string customizationId;

 private:
  void BuildTrackCar();
  void RebuildIfUnlocked();
  void Paint(Ref<Material> material) const;

  Ref<SceneObject> cityCarContainer;
  Template<CityCarRace> pfCityCarRace;
  Ref<Material> carLockedMaterial;
  /// It is then built by its owner alone, as on a menu's showcase.
  bool ignoreLifecycleCalls = false;
};

}  // namespace game
