/*
 * Keeps one preview car under carParent and switches the showcase lighting around it. Initialize
 * replaces the car and turns the lights on, UpdateMaterial repaints it, and LightsOff runs on
 * enabling and whenever the popup-hide event fires. Other code reaches the component through a
 * shared static reference, which OnCreate or the first lookup fills in.
 */
#include "tycoon_ui/rewards/showcase_vehicle_instantiator.h"

#include "engine/content/schema.h"
#include "engine/scene/scene_object.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void ShowcaseVehicleInstantiator::Describe(Schema<ShowcaseVehicleInstantiator>& schema) {
  schema.Required("carParent", &ShowcaseVehicleInstantiator::carParent);
  schema.Field("showcaseLighting", &ShowcaseVehicleInstantiator::showcaseLighting);
  schema.Required("showCaseCarPrefab", &ShowcaseVehicleInstantiator::showCaseCarPrefab);
  schema.Action("Initialize", &ShowcaseVehicleInstantiator::Initialize);
  schema.Action("DestroyPreview", &ShowcaseVehicleInstantiator::DestroyPreview);
}

void ShowcaseVehicleInstantiator::OnCreate() {
  // The first component created keeps the slot, and later ones leave it alone.
  if (!instance) instance = *this;
}

void ShowcaseVehicleInstantiator::OnDestroy() {
  // Only the registered component may empty the slot, so a duplicate going away does not
  // unregister the one in use.
  if (instance.Get() == this) instance = nullptr;
}

void ShowcaseVehicleInstantiator::OnEnable() {
  ListenWhileEnabled(UIPopup::OnPopupHideStaticEvent, &ShowcaseVehicleInstantiator::LightsOff);
  LightsOff();
}

Ref<ShowcaseVehicleInstantiator> ShowcaseVehicleInstantiator::Instance() {
  // The search includes inactive objects, so the showcase can be found while it is switched off.
  if (!instance) instance = FindComponent<ShowcaseVehicleInstantiator>(Inactive::Include);
  return instance;
}

void ShowcaseVehicleInstantiator::Initialize(Ref<CarData> carData) {
  // Must come before the new car is made, because it destroys everything under carParent.
  DestroyPreview();
  car = Car(carData);
  playerCar = Instantiate(showCaseCarPrefab, carParent);
  playerCar->Object().SetLocalRotation(FromEuler(Vec3(0)));
  playerCar->Initialize(carData, Ref<SceneObject>(playerCar->Object()));
  // Set after the car's own Initialize, so the car ends at the parent's origin whatever that call
  // did to its position.
  playerCar->Object().SetLocalPosition(Vec3(0));
  if (showcaseLighting) showcaseLighting->SetActive(true);
}

void ShowcaseVehicleInstantiator::UpdateMaterial(Ref<Material> material, std::string custId) {
  if (playerCar) playerCar->UpdateMaterial(std::move(material), std::move(custId));
}

void ShowcaseVehicleInstantiator::DestroyPreview() {
  for (const Ref<SceneObject>& child : carParent->Children()) child->DestroyNow();
  playerCar = nullptr;
}

void ShowcaseVehicleInstantiator::LightsOff() {
  // The hide event concerns popups in general, so an open car screen has to be ruled out first.
  if (UIController::instance && UIController::instance->IsPopupOpen(PopupType::MyCar)) return;
  if (showcaseLighting) showcaseLighting->SetActive(false);
}

}  // namespace game
