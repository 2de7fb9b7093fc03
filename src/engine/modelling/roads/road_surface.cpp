/*
 * Joins the style's strips with the road's own and sweeps them along a spline. The drawn mesh and
 * the collision meshes start from the same list and differ in the strips they drop, so both follow
 * one path with one width and step.
 */
#include "engine/modelling/roads/road_surface.h"

#include "engine/animation/spline.h"
#include "engine/content/schema.h"
#include "engine/modelling/palette.h"
#include "engine/modelling/roads/road_mesh.h"
#include "engine/modelling/roads/road_style.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void RoadSurface::Describe(Schema<RoadSurface>& schema) {
  schema.Required("style", &RoadSurface::style);
  schema.Field("width", &RoadSurface::width);
  schema.Field("spline", &RoadSurface::spline);
  schema.Field("extraStrips", &RoadSurface::extraStrips);
}

void RoadSurface::OnCreate() { Object().GetOrAddComponent<MeshRenderer>()->SetMesh(BuildMesh()); }

MeshData RoadSurface::BuildMesh() const {
  std::vector<RoadStrip> strips = AllStrips();
  std::erase_if(strips, [](const RoadStrip& strip) { return strip.hidden; });
  return Sweep(strips);
}

MeshData RoadSurface::BuildCollisionMesh(RoadStrip::Solid solid) const {
  std::vector<RoadStrip> strips = AllStrips();
  std::erase_if(strips, [solid](const RoadStrip& strip) { return strip.solid != solid; });
  // One colour for every stripe leaves no colour changes to break up the faces. Gaps stay gaps, so
  // the collider has the same holes. The strips are copies, and the style keeps its colours.
  for (RoadStrip& strip : strips) {
    for (ColorText& color : strip.colors) {
      if (color.text != RoadStrip::kGap) color.text = kWhite.ToHex();
    }
  }
  return Sweep(strips);
}

float RoadSurface::DistanceFromEdge(Vec3 point) const {
  // The height is projected away before measuring. With a width of 8, a point 6 m from the middle
  // gives 6 - 4 = 2, and one on the middle gives -4.
  return Length(ProjectOnPlane(point - GetSpline().Project(point).position, kUp)) - width / 2;
}

const Spline& RoadSurface::GetSpline() const { return spline ? *spline : *GetComponent<Spline>(); }

std::vector<RoadStrip> RoadSurface::AllStrips() const {
  std::vector<RoadStrip> strips = style->strips;
  strips.insert(strips.end(), extraStrips.begin(), extraStrips.end());
  return strips;
}

MeshData RoadSurface::Sweep(const std::vector<RoadStrip>& strips) const {
  // The inverse matrix takes the path out of the world, for the renderer's object places the mesh
  // there again.
  const SplinePath path = GetSpline().WorldPath().Transformed(glm::inverse(Object().Matrix()));
  return BuildRoadMesh(path, width, style->step, strips, Palette::Get().ThemedColors());
}

}  // namespace engine
