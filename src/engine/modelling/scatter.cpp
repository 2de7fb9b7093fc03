/*
 * Draws random places, drops those that are not free and plants a model at each of the others. All
 * draws come from one seeded generator, so one more draw, or another order of draws, changes the
 * layout from there on. The roads are gathered once, before the first draw.
 */
#include "engine/modelling/scatter.h"

#include "engine/animation/spline.h"
#include "engine/content/schema.h"
#include "engine/core/random.h"
#include "engine/modelling/model.h"
#include "engine/modelling/roads/road_surface.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Bounds the work where there is little room: a count of 50 gives up after 1000 draws.
constexpr int kTriesPerPlace = 20;

// The rectangle's y is compared with the point's z, and its sizes are halved around the centre:
// [10, 0, 4, 2] covers x from 8 to 12 and z from -1 to 1, without the border itself.
bool Covers(Vec4 rectangle, Vec3 point) {
  return std::abs(point.x - rectangle.x) < rectangle.z / 2 &&
         std::abs(point.z - rectangle.y) < rectangle.w / 2;
}

std::vector<Ref<RoadSurface>> RoadsOf(const Scene& scene) {
  std::vector<Ref<RoadSurface>> roads;
  // Inactive roads are included, so their ground stays free too.
  for (const Ref<SceneObject>& root : scene.Roots())
    std::ranges::copy(root->GetComponentsInChildren<RoadSurface>(Inactive::Include),
                      std::back_inserter(roads));
  return roads;
}

}  // namespace

void Scatter::Describe(Schema<Scatter>& schema) {
  schema.Required("models", &Scatter::models);
  schema.Required("count", &Scatter::count);
  schema.Field("seed", &Scatter::seed);
  schema.Field("area", &Scatter::area);
  schema.Field("along", &Scatter::along);
  schema.Field("offset", &Scatter::offset);
  schema.Field("scale", &Scatter::scale);
  schema.Field("spacing", &Scatter::spacing);
  schema.Field("clearance", &Scatter::clearance);
  schema.Field("keepOut", &Scatter::keepOut);
}

void Scatter::OnCreate() {
  const auto roads = RoadsOf(Object().GetScene());
  Random random(seed);
  std::vector<Vec3> taken;
  for (int tries = count * kTriesPerPlace; tries > 0 && std::ssize(taken) < count; --tries) {
    const Vec3 place = DrawPlace(random);
    if (!IsFree(place, taken, roads)) continue;
    taken.push_back(place);
    Plant(place, random);
  }
}

Vec3 Scatter::DrawPlace(Random& random) const {
  if (!along) {
    const float x = random.Range(-0.5f, 0.5f) * area.x;
    return Object().PointToWorld({x, 0, random.Range(-0.5f, 0.5f) * area.y});
  }
  const SplineSample sample = along->Evaluate(random.Value());
  const float side = random.Chance(0.5) ? 1 : -1;
  const Vec3 place = sample.Offset(kRight * side * random.Range(offset.x, offset.y));
  // The spline gives the place in X and Z, but its height is dropped for that of the object.
  return {place.x, Object().Position().y, place.z};
}

bool Scatter::IsFree(Vec3 place, const std::vector<Vec3>& taken,
                     const std::vector<Ref<RoadSurface>>& roads) const {
  // The rectangles are in the object's space, while the taken places and the roads are compared in
  // the world.
  const Vec3 local = Object().PointToLocal(place);
  return std::ranges::none_of(keepOut, [&](Vec4 rectangle) { return Covers(rectangle, local); }) &&
         std::ranges::none_of(taken,
                              [&](Vec3 other) { return Distance(place, other) < spacing; }) &&
         std::ranges::none_of(roads, [&](const Ref<RoadSurface>& road) {
           // With a clearance of 3, a road 8 wide keeps places closer than 7 m to its middle
           // empty.
           return road->DistanceFromEdge(place) < clearance;
         });
}

void Scatter::Plant(Vec3 place, Random& random) {
  const Ref<Model> model = random.Pick(models);
  const Ref<SceneObject> item = SceneObject::Create(std::string(model->Name()), Object());
  item->SetStatic(true);
  item->SetLayer(Object().Layer());
  item->SetPose(place, AngleAxis(random.Range(0.0f, 360.0f), kUp));
  // One number for all three axes keeps the model's proportions.
  item->SetLocalScale(Vec3(random.Range(scale.x, scale.y)));
  item->AddComponent<MeshRenderer>([&](MeshRenderer& renderer) { renderer.SetModel(model); });
}

}  // namespace engine
