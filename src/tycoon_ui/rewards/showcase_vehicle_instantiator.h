#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/cars/car.h"

namespace game {

class PlayerCar;

/// The lit preview car of the car screen, repainted as the customisation panel previews a look.
class ShowcaseVehicleInstantiator : public Component {
 public:
  static void Describe(Schema<ShowcaseVehicleInstantiator>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Null when no scene has one.
  static Ref<ShowcaseVehicleInstantiator> Instance();

  void Initialize(Ref<CarData> carData);
  void UpdateMaterial(Ref<Material> material, std::string custId);
  void DestroyPreview();
  /// Only once the car screen is closed: a dialogue closing over it leaves the lights on.
  void LightsOff();

  Ref<PlayerCar> Preview() const { return playerCar; }

 private:
  static inline Ref<ShowcaseVehicleInstantiator> instance;

  Ref<PlayerCar> playerCar;
  Car car;
  Ref<SceneObject> carParent;
  Ref<SceneObject> showcaseLighting;
  Template<PlayerCar> showCaseCarPrefab;
};

}  // namespace game
