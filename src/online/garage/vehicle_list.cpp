/*
 * Fills a carousel with one object per vehicle of `GameInfo`, so that an index in the carousel is
 * also an index into `vehicles`. `OnUpdate` polls the carousel, records an owned choice in the
 * local profile, tells the listeners and redraws the name. A choice made elsewhere travels the
 * other way, from the profile to the carousel. Separately, `VehicleSlicer` cuts a model by two
 * planes into pieces under a shared root and gives them colliders and bodies.
 */
#include "online/garage/vehicle_list.h"

#include "accounts/profile/player_profile.h"
#include "engine/content/schema.h"
#include "engine/modelling/geometry/mesh_slicing.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/text.h"
#include "online/battle_pass/child_mesh_fitter.h"
#include "online/game_info.h"
#include "online/garage/vehicle_models.h"
#include "online/items/vehicle_definition.h"
#include "online/items/vehicle_status.h"
#include "online/widgets/complex_carousel.h"

namespace game {
namespace {

// Used both to create the root and to find it again, so that a later slice reuses it.
constexpr std::string_view kSliceRootName = "SlicedHull";
constexpr std::string_view kDebrisLayer = "Particle";
constexpr float kDebrisMass = 200;
// U+E003 lies in Unicode's private use area, so the font of `vehicleName` has to supply the glyph.
constexpr std::string_view kLockGlyph = "\uE003";

}  // namespace

// `carousel` and `vehicleName` are required because the methods use them without a null check;
// `meshFitter` is optional and is tested.
void VehicleList::Describe(Schema<VehicleList>& schema) {
  schema.Required("carousel", &VehicleList::carousel);
  schema.Field("meshFitter", &VehicleList::meshFitter);
  schema.Required("vehicleName", &VehicleList::vehicleName);
  schema.Field("vehicleChanged", &VehicleList::vehicleChanged);
  schema.Action("UpdateVehicleList", &VehicleList::UpdateVehicleList);
}

// Rebuilds the whole carousel. The old objects go first, or the sibling indexes of the new ones
// would not match `vehicles`.
void VehicleList::UpdateVehicleList() {
  const std::vector<Ref<SceneObject>> old = carousel->content->Children();
  for (auto item = old.rbegin(); item != old.rend(); ++item) (*item)->DestroyNow();
  const PlayerProfile& profile = PlayerProfile::local();
  // Stays 0, the first vehicle, when no id matches the profile's.
  int chosen = 0;
  const std::vector<Ref<VehicleDefinition>>& vehicles = GameInfo::Instance().vehicles;
  for (size_t i = 0; i < vehicles.size(); ++i) {
    const VehicleStatus* owned = profile.Inventory.GetItem<VehicleStatus>(vehicles[i]->id).Get();
    Ref<SceneObject> model = VehicleModels::Build(*vehicles[i], owned, carousel->content);
    // A vehicle without a model still takes a place. If the one at index 2 were skipped, the
    // vehicle at index 3 would sit at 2 and be taken for its neighbour.
    if (!model) model = SceneObject::Create(vehicles[i]->id, carousel->content);
    model->SetLayer(Object().Layer());
    VehicleModels::Punch(*model);
    if (vehicles[i]->id == profile.SelectedVehicleId) chosen = model->SiblingIndex();
  }
  if (meshFitter) meshFitter->FitChildren();
  carousel->Select(chosen, false);
  // Redraws the name when the index stays the same, as `OnUpdate` then returns early. While
  // `selected` is still -1 this does nothing.
  UpdateSelectedVehicleInfo();
}

// Acts on a change of index, not on each frame. Since `selected` starts at -1, the first valid
// index counts as a change and is announced too.
void VehicleList::OnUpdate() {
  FollowPlayerVehicle();
  if (carousel->selected == selected) return;
  selected = carousel->selected;
  const std::vector<Ref<VehicleDefinition>>& vehicles = GameInfo::Instance().vehicles;
  if (selected < 0 || selected >= static_cast<int>(vehicles.size())) return;
  PlayerProfile& profile = PlayerProfile::local();
  const std::string& id = vehicles[selected]->id;
  const bool unlocked = profile.Inventory.HasItem(id);
  // Written before the event, so that listeners already read the new choice from the profile. A
  // locked vehicle leaves the profile as it was.
  if (unlocked) profile.SelectedVehicleId = id;
  vehicleChanged.Raise(unlocked);
  UpdateSelectedVehicleInfo();
}

// Moves the carousel when the vehicle on show is owned but is no longer the profile's. With index
// 0 on show and the garage choosing the vehicle at index 2, it calls `Select(2, false)`, and
// `selected` follows in `OnUpdate`.
void VehicleList::FollowPlayerVehicle() {
  const std::vector<Ref<VehicleDefinition>>& vehicles = GameInfo::Instance().vehicles;
  const PlayerProfile& profile = PlayerProfile::local();
  // The ownership test lets a locked vehicle stay on show; without it the carousel would be sent
  // back to the player's own at the next update.
  if (selected < 0 || selected >= static_cast<int>(vehicles.size()) ||
      vehicles[selected]->id == profile.SelectedVehicleId ||
      !profile.Inventory.HasItem(vehicles[selected]->id)) {
    return;
  }
  for (size_t i = 0; i < vehicles.size(); ++i) {
    if (vehicles[i]->id == profile.SelectedVehicleId) carousel->Select(static_cast<int>(i), false);
  }
}

bool VehicleList::ShowsOwnedVehicle() const {
  const std::vector<Ref<VehicleDefinition>>& vehicles = GameInfo::Instance().vehicles;
  // With no valid choice, as before the first update, the answer is true.
  if (selected < 0 || selected >= static_cast<int>(vehicles.size())) return true;
  return PlayerProfile::local().Inventory.HasItem(vehicles[selected]->id);
}

void VehicleList::UpdateSelectedVehicleInfo() {
  const std::vector<Ref<VehicleDefinition>>& vehicles = GameInfo::Instance().vehicles;
  if (selected < 0 || selected >= static_cast<int>(vehicles.size())) return;
  const VehicleDefinition& vehicle = *vehicles[selected];
  // A vehicle not owned yet goes by its name too, with the lock, rather than by its asset's.
  vehicleName->SetText(PlayerProfile::local().Inventory.HasItem(vehicle.id)
                           ? vehicle.vehicleName + " "
                           : fmt::format("{} {}", vehicle.vehicleName, kLockGlyph));
}

void VehicleSlicer::Describe(Schema<VehicleSlicer>& schema) {
  schema.Field("model", &VehicleSlicer::model);
  schema.Field("crossSectionMaterial", &VehicleSlicer::crossSectionMaterial);
  schema.Action("Slice", &VehicleSlicer::Slice);
}

// The first cut goes through the model's position and gives two halves, the second through the
// middle of each half. A half that the second plane misses stays whole, so one miss leaves 1 + 2 =
// 3 pieces.
void VehicleSlicer::Slice() {
  log::Info("slice: {}", model ? model->Name() : "");
  if (!model) return;
  const Ref<SceneObject> holder = model->Parent();
  sliceRoot = holder ? holder->Find(kSliceRootName) : nullptr;
  if (sliceRoot) {
    // Pieces of an earlier slice are cleared, or they would be cut again along with the new
    // halves.
    for (const Ref<SceneObject>& piece : sliceRoot->Children()) piece->DestroyNow();
  } else {
    sliceRoot = SceneObject::Create(std::string(kSliceRootName), holder);
  }
  sliceRoot->SetParent(holder, engine::Keep::LocalPose);
  sliceRoot->SetLocalPosition(Vec3(0));

  // When nothing is cut the root is left without pieces.
  if (!Cut(*model, model->Position(), engine::kForward)) return;
  for (const Ref<SceneObject>& half : sliceRoot->Children()) {
    const Ref<MeshRenderer> renderer = half->GetComponent<MeshRenderer>();
    // Mesh bounds are in the half's own space, while `Cut` expects a point in the world.
    const Vec3 centre = half->PointToWorld(renderer->GetMesh()->GetBounds().Center());
    // The half goes only once its two parts exist, and at once, so that the loop below does not
    // treat it as debris.
    if (Cut(*half, centre, engine::kUp)) half->DestroyNow();
  }
  for (const Ref<SceneObject>& piece : sliceRoot->Children()) {
    piece->SetLayer(engine::LayerNamed(kDebrisLayer));
    const Ref<MeshRenderer> renderer = piece->GetComponent<MeshRenderer>();
    renderer->receivesShadows = false;
    const engine::Bounds bounds = renderer->GetMesh()->GetBounds();
    piece->AddComponent<engine::BoxCollider>([&](engine::BoxCollider& box) {
      box.SetSize(bounds.Size());
      box.SetCenter(bounds.Center());
    });
    piece->AddComponent<engine::RigidBody>(
        [](engine::RigidBody& body) { body.mass = kDebrisMass; });
  }
  sliceRoot->SetActive(false);
}

// Uses a single renderer found in `piece` or below it, and leaves `piece` itself as it is. On
// false no piece has been added.
bool VehicleSlicer::Cut(SceneObject& piece, Vec3 point, Vec3 normal) {
  const Ref<MeshRenderer> renderer = piece.GetComponentInChildren<MeshRenderer>();
  if (!renderer || !renderer->GetMesh()) return false;
  const SceneObject& meshObject = renderer->Object();
  const engine::Mat4 toLocal = glm::inverse(meshObject.Matrix());
  // The 1 applies the matrix's translation to the point; the 0 below keeps it out of the
  // direction.
  const Vec3 localPoint = toLocal * engine::Vec4(point, 1);
  // Scale changes the length: under a uniform scale of 2 the unit normal comes out 0.5 long, so it
  // is made 1 again.
  const Vec3 localNormal = glm::normalize(Vec3(toLocal * engine::Vec4(normal, 0)));
  std::optional<engine::MeshHalves> halves =
      engine::SliceMesh(renderer->GetMesh()->Data(), localPoint, localNormal, crossSectionMaterial);
  if (!halves) return false;
  // Names grow with each cut: `Car` gives `Car_lower`, which gives `Car_lower_lower` and
  // `Car_lower_upper`.
  AddPiece(piece.Name() + "_lower", std::move(halves->lower), meshObject);
  AddPiece(piece.Name() + "_upper", std::move(halves->upper), meshObject);
  return true;
}

void VehicleSlicer::AddPiece(std::string name, engine::MeshData mesh, const SceneObject& from) {
  const Ref<SceneObject> piece = SceneObject::Create(std::move(name), sliceRoot);
  // The cut was made in the space of `from`, so the piece takes over its pose and scale to appear
  // where the source mesh stood.
  piece->SetPose(from.Position(), from.Rotation());
  piece->SetLocalScale(from.WorldScale());
  piece->AddComponent<MeshRenderer>(
      [&](MeshRenderer& renderer) { renderer.SetMesh(std::move(mesh)); });
}

}  // namespace game
