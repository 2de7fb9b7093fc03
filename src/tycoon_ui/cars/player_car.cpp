/*
 * Builds the track car that stands for one garage car and keeps its paint and props in step with
 * the player's choice. Level loading, enabling and an owner's direct call all lead to Initialize,
 * and the initialized flag lets just the first of them build. The car member records the state at
 * that moment; when a car is unlocked, it is compared with a fresh reading to decide on a rebuild.
 */
#include "tycoon_ui/cars/player_car.h"

#include "engine/content/schema.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/flow/game_controller.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/car_select_ui.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/customizations/car_customization_manager.h"
#include "tycoon_ui/customizations/car_prop_enabler.h"

namespace game {

void PlayerCar::Describe(Schema<PlayerCar>& schema) {
  schema.Field("carData", &PlayerCar::carData);
  schema.Field("cityCarContainer", &PlayerCar::cityCarContainer);
  schema.Required("pfCityCarRace", &PlayerCar::pfCityCarRace);
  schema.Field("playerCarParkWaypoint", &PlayerCar::playerCarParkWaypoint);
  schema.Field("playerCarEntryWaypoint", &PlayerCar::playerCarEntryWaypoint);
  schema.Field("carUI", &PlayerCar::carUI);
  schema.Required("carLockedMaterial", &PlayerCar::carLockedMaterial);
  schema.Field("ignoreLifecycleCalls", &PlayerCar::ignoreLifecycleCalls);
}

void PlayerCar::OnCreate() {
  // Registered before the early return, so a car that its owner builds is still repainted when its
  // customisation changes.
  ListenWhileAlive(CarCustomizationManager::OnCustomizationChanged,
                   &PlayerCar::CustomizationChanged);
  if (ignoreLifecycleCalls) return;
  ListenWhileAlive(GameController::OnLevelLoaded, [this] { Initialize(); });
  ListenWhileAlive(CarUnlocked, &PlayerCar::RebuildIfUnlocked);
}

void PlayerCar::OnEnable() {
  // There is no game around it when a tool only draws the city.
  if (!ignoreLifecycleCalls && GameController::instance) Initialize();
}

void PlayerCar::Initialize(Ref<CarData> data, Ref<SceneObject> parent) {
  cityCarContainer = parent;
  carData = data;
  Initialize();
}

void PlayerCar::Initialize() {
  if (initialized) return;
  if (carUI) carUI->Initialize(carData);
  // Read before painting, because UpdateMaterial picks the locked paint by this car's state.
  car = Car(carData);
  BuildTrackCar();
  UpdateMaterial();
  initialized = true;
}

void PlayerCar::BuildTrackCar() {
  cityCarRace = Instantiate(pfCityCarRace, cityCarContainer);
  cityCarRace->SetAsPlayerCar(*this);
  cityCarRace->SetModel(carData->chassisModel);
  // A preview car in a menu stands on no navigation mesh.
  if (cityCarRace->agent) cityCarRace->agent->SetEnabled(false);
  cityCarRace->Object().SetLocalPosition(Vec3(0));
  cityCarRace->Object().SetLocalRotation(FromEuler(Vec3(0)));
}

void PlayerCar::RebuildIfUnlocked() {
  // Car keeps the lock state from the build, while a new one gives the present state. Cars that
  // were already unlocked are therefore left alone.
  if (initialized && !car.unlocked && Car(carData).unlocked) ForceReInit();
}

void PlayerCar::ForceReInit() {
  // Initialize returns at once while this flag is set.
  initialized = false;
  if (cityCarRace) cityCarRace->Object().Destroy();
  Initialize();
}

// A locked car gets the locked paint whatever the arguments are, and its customizationId is left
// as it was.
void PlayerCar::UpdateMaterial(Ref<Material> material, std::string custId) {
  if (!car.unlocked) {
    Paint(carLockedMaterial);
    return;
  }
  PlayerInventoryController& inventory = *PlayerInventoryController::instance;
  // Remembered so that CustomizationChanged can skip a look that the car already wears.
  customizationId =
      custId.empty() ? inventory.GetActiveCustomisationId(carData->id) : std::move(custId);
  if (const Ref<CarPropEnabler> props =
          cityCarRace->model->GetComponentInChildren<CarPropEnabler>()) {
    props->EnableProps(customizationId);
  }
  Paint(material ? material : inventory.GetActiveMaterial(carData->id));
}

void PlayerCar::Paint(Ref<Material> material) const {
  for (const auto& part : cityCarRace->model->GetComponentsInChildren<engine::MeshRenderer>()) {
    part->SetMaterial(material);
  }
}

void PlayerCar::CustomizationChanged(const std::string& carId, const std::string& custId) {
  // Each parked car hears about changes to any car, so the id picks out its own.
  if (initialized && carId == carData->id && custId != customizationId) UpdateMaterial();
}

Ref<Material> PlayerCar::DefaultMaterial() const { return carData->DefaultTexture(); }

}  // namespace game
