/*
 * Builds a vehicle's model from its prefab, swaps in the chosen paint, and then sets shadows and
 * layer for the result. `Punch` is a separate step that the caller runs on a finished model.
 */
#include "online/garage/vehicle_models.h"

#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"
#include "framework/util/arena_utils.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"
#include "online/items/vehicle_status.h"

namespace game::VehicleModels {
namespace {

// A share of each part's own scale: a part scaled to 2 is punched by 0.2.
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.15f;

}  // namespace

Ref<SceneObject> Build(const VehicleDefinition& vehicle, const VehicleStatus* owned,
                       Ref<SceneObject> parent) {
  if (!vehicle.itemPrefab) return {};
  const Ref<SceneObject> model = Instantiate(vehicle.itemPrefab, parent);
  // A null `owned`, an empty choice, or a paint without a prefab leaves the vehicle's own look.
  if (owned && !owned->SelectedCustomizationId.empty()) {
    const Ref<VehicleCustomization> paint = owned->SelectedCustomization();
    if (paint && paint->prefab) {
      // The paint's prefab replaces the first child and takes its index 0; the other children
      // stay.
      if (model->ChildCount() > 0) model->Child(0).DestroyNow();
      Instantiate(paint->prefab, model)->SetSiblingIndex(0);
    }
  }
  // Runs after the swap, so that the paint's renderers are covered too, inactive ones included.
  for (const Ref<MeshRenderer>& renderer :
       model->GetComponentsInChildren<MeshRenderer>(engine::Inactive::Include)) {
    renderer->receivesShadows = false;
  }
  ArenaUtils::SetLayerRecursively(model, parent->Layer());
  return model;
}

void Punch(SceneObject& model) {
  model.VisitUntil(engine::Inactive::Include, [](SceneObject& part) {
    tween::PunchScale(&part, part.LocalScale() * kPunch, kPunchSeconds, 10, 1);
    // False keeps the visit going to the next part.
    return false;
  });
}

}  // namespace game::VehicleModels
