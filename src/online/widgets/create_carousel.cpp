/*
 * Arranges `carouselObjects` in a ring around this object and turns it by steps. `OnStart` places
 * them, uses a ray to bring the first one to the front and starts a repeating left turn. A turn
 * only changes the target `newAngle`; `OnUpdate` eases the ring towards it. With `AssumeObject`
 * set, the front object is tracked by counting in `ChosenObject`; without it, the ray finds it.
 */
#include "online/widgets/create_carousel.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace game {
namespace {

constexpr double kTurnEvery = 3;

float Yaw(const SceneObject& object) { return object.Euler().y; }

}  // namespace

void CreateCarousel::Describe(Schema<CreateCarousel>& schema) {
  schema.Required("carouselObjects", &CreateCarousel::carouselObjects);
  schema.Field("ResetCenterRotation", &CreateCarousel::ResetCenterRotation);
  schema.Field("DistanceFromCenter", &CreateCarousel::DistanceFromCenter);
  schema.Field("AssumeObject", &CreateCarousel::AssumeObject);
  schema.Field("ChosenObject", &CreateCarousel::ChosenObject);
  schema.Field("speedOfrotation", &CreateCarousel::speedOfrotation);
  schema.Readout("ChosenObject", &CreateCarousel::ChosenObject);
  schema.Action("rotateTheCarouselLeft", &CreateCarousel::rotateTheCarouselLeft);
  schema.Action("rotateTheCarouselRight", &CreateCarousel::rotateTheCarouselRight);
}

void CreateCarousel::OnStart() {
  // An empty list would break `front()` and the division by its size below; `OnUpdate` and `Turn`
  // make the same test.
  if (carouselObjects.empty()) return;
  log::Info("{}", carouselObjects.front()->Name());
  // The picker goes with the ring but never turns: it looks at whatever comes in front.
  theRayCaster = SceneObject::Create("RaycastPicker");
  theRayCaster->SetParent(&Object());
  theRayCaster->SetLocalPosition(Vec3(0));
  if (ResetCenterRotation) Object().SetRotation(Quat{1, 0, 0, 0});

  // The step between neighbours, used again for each turn.
  Angle = diameter / static_cast<float>(carouselObjects.size());
  for (int i = 0; i < static_cast<int>(carouselObjects.size()); ++i) {
    SceneObject& item = *carouselObjects[i];
    item.SetParent(&Object(), Keep::LocalPose);
    // Counting starts at 1, so the first item stands one step round, not at zero. Its position is
    // then pushed out along its own forward direction.
    item.SetLocalRotation(FromEuler({0, static_cast<float>(i + 1) * Angle, 0}));
    item.SetLocalPosition(item.LocalRotation() * Vec3{0, 0, DistanceFromCenter});
  }
  // The ray looks along -z, which is a yaw of 180 degrees. With five items 72 degrees apart, 108
  // plus the first item's 72 makes 180. An odd ring needs the extra half step to put an item
  // squarely there.
  newAngle = carouselObjects.size() % 2 == 1 ? 1.5f * Angle : Angle;
  // The ring is turned before it looks which object is in front.
  Object().SetEuler({0, newAngle, 0});
  if (const std::optional<std::string> front = ObjectInFront();
      front && *front != carouselObjects.front()->Name()) {
    const auto found = std::ranges::find_if(
        carouselObjects, [&](const Ref<SceneObject>& item) { return item->Name() == *front; });
    // Turning on by the found item's index moves the first item into its place: with 60-degree
    // steps and item 1 in front, 60 more brings item 0 there. The match is by name, so names in
    // the ring should differ.
    newAngle += Angle * static_cast<float>(found - carouselObjects.begin());
  }
  Object().SetEuler({0, newAngle, 0});
  CallEvery(0, kTurnEvery, &CreateCarousel::rotateTheCarouselLeft);
}

void CreateCarousel::OnUpdate() {
  if (carouselObjects.empty()) return;
  if (!AssumeObject) {
    if (const std::optional<std::string> front = ObjectInFront()) log::Info("{}", *front);
  }
  const Quat wanted = FromEuler({0, newAngle, 0});
  // Covers a fraction of the remaining way each frame, so the turn slows as it nears the target:
  // at 0.1, 90 degrees left become 81, then 72.9.
  Object().SetRotation(glm::normalize(glm::slerp(Object().Rotation(), wanted, speedOfrotation)));
}

std::optional<std::string> CreateCarousel::ObjectInFront() const {
  const auto hit =
      engine::physics::Raycast(theRayCaster->Position(), Vec3{0, 0, -1}, DistanceFromCenter);
  if (!hit || !hit->collider) return std::nullopt;
  return hit->collider->Object().Name();
}

void CreateCarousel::rotateTheCarouselLeft() { Turn(Angle, -1); }

void CreateCarousel::rotateTheCarouselRight() { Turn(-Angle, 1); }

void CreateCarousel::Turn(float degrees, int chosenStep) {
  if (carouselObjects.empty()) return;
  // The first turn starts from the ring's actual yaw, later ones from the last target, so quick
  // repeated turns add up to whole steps even while the ring is still moving.
  newAngle = (std::exchange(firstTime, false) ? Yaw(Object()) : newAngle) + degrees;
  if (!AssumeObject) return;
  const int count = static_cast<int>(carouselObjects.size());
  // Adding `count` keeps the index from going negative: with five items, 0 - 1 + 5 gives 4.
  ChosenObject = (ChosenObject + chosenStep + count) % count;
  log::Info("{}", carouselObjects[ChosenObject]->Name());
}

}  // namespace game
