/*
 * Builds solids and cuts them, then judges the meshes by their volume and by the direction of
 * their normals. A hole, a face turned inwards or a missing cap shifts the signed volume, so one
 * number covers most faults of shape. The expected volumes come from school formulas.
 */
#include <gtest/gtest.h>

#include "engine/modelling/geometry/mesh_slicing.h"
#include "engine/modelling/geometry/mesh_tools.h"
#include "engine/modelling/geometry/shapes.h"

namespace engine {
namespace {

using shapes::Axis;

/// Right only for a closed mesh that faces outwards: the reference point lies off every face.
float Volume(const MeshData& mesh) {
  // A face in a plane through this point would add nothing, and its absence would go unnoticed;
  // hence the odd numbers.
  const Vec3 reference{1.3f, -2.1f, 0.7f};
  float sum = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](size_t k) {
      return mesh.vertices[mesh.indices[i + k]].position - reference;
    };
    // Signed volume of the tetrahedron between the point and the triangle. What lies outside the
    // mesh cancels out; a mesh turned inside out gives a negative sum.
    sum += Dot(at(0), Cross(at(1), at(2))) / 6;
  }
  return sum;
}

bool NormalsFollowFaces(const MeshData& mesh) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
    const Vec3 facing = Cross(at(1).position - at(0).position, at(2).position - at(0).position);
    // Zero fails too, so a triangle without area is caught. The first corner speaks for the whole
    // triangle.
    if (Dot(facing, at(0).normal) <= 0) return false;
  }
  return true;
}

// 3 by 2 less a notch of 1 by 1: area 5, so 10 when extruded by 2. It is concave, so a simple fan
// of triangles would cover the notch.
const Outline kLetterU{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(ShapesTest, AreClosedFaceOutwardsAndHaveTheirVolume) {
  Solid pyramid = shapes::Box({2, 3, 2});
  pyramid.Taper({0, 0}, {1, 0});
  const struct {
    // The sphere's sizes are radii: 4/3 * pi * 1 * 1 * 3. The reversed outline must give the same
    // solid, whichever way round its points run.
    const char* name;
    Solid solid;
    float volume;
  } cases[] = {
      {"box", shapes::Box({1, 2, 3}), 6},
      {"bevelled box", shapes::Box({2, 2, 2}, 0.5f), 5.667f},
      {"pyramid", pyramid, 4},
      {"wedge", shapes::Wedge({2, 1, 3}), 3},
      {"cylinder", shapes::Cylinder(1, 2, 48, 0, Axis::X), 2 * kPi},
      {"cone", shapes::Cone(1, 3, 48), kPi},
      {"sphere", shapes::Sphere({1, 1, 3}, 48), 4 * kPi},
      {"concave", shapes::Extrude(kLetterU, 2, 0, Axis::X), 10},
      {"concave, reversed", shapes::Extrude({kLetterU.rbegin(), kLetterU.rend()}, 2, 0.05f), 10},
      {"tube", shapes::Tube(std::array{Vec3(0), Vec3(0, 1, 0), Vec3(0, 2, 0)}, 1, 48), 2 * kPi},
  };
  for (const auto& [name, solid, volume] : cases) {
    MeshData mirrored;
    // A negative scale swaps the winding, so appending has to turn the triangles round again or
    // the volume comes out negative.
    AppendMesh(mirrored, solid.ToMesh(), ComposeMatrix(kUp, FromEuler({10, 20, 30}), {-1, 1, 1}));
    for (const MeshData& mesh : {solid.ToMesh(), mirrored}) {
      // One percent leaves room for 48 sides in place of a circle, which lose about 0.3 percent of
      // its area.
      EXPECT_NEAR(Volume(mesh), volume, volume * 0.01f) << name;
      EXPECT_TRUE(NormalsFollowFaces(mesh)) << name;
    }
  }
}

TEST(ShapesTest, BoxesSpendNoNeedlessTrianglesOrVertices) {
  EXPECT_EQ(shapes::Box({1, 1, 1}).ToMesh().indices.size(), 12 * 3);
  const MeshData bevelled = shapes::Box({4, 4, 4}, 0.1f).ToMesh();
  // 6 faces and 12 edges of two triangles each, and 8 corners of one. The 24 vertices are four to
  // a face, shared with the bevels.
  EXPECT_EQ(bevelled.indices.size(), 44 * 3);
  EXPECT_EQ(bevelled.vertices.size(), 24);
}

TEST(MeshSlicingTest, HalvesAreClosedAndCanBeCutAgain) {
  const MeshData letter = shapes::Extrude(kLetterU, 2).ToMesh();
  const auto halves = SliceMesh(letter, {0, 1.5f, 0}, kUp, kBlack);
  ASSERT_TRUE(halves);
  // Two arms, each 1 wide, 0.5 high and 2 deep. This cut needs two separate caps.
  EXPECT_NEAR(Volume(halves->upper), 2, 1e-3f);
  EXPECT_NEAR(Volume(halves->lower), 8, 1e-3f);
  // The cap's vertices come last and carry the colour passed in.
  EXPECT_EQ(halves->lower.vertices.back().color, kBlack);

  const auto quarters = SliceMesh(halves->lower, {0, 0, 0.5f}, kForward, kBlack);
  ASSERT_TRUE(quarters);
  // The depth runs from -1 to 1, so a quarter of the 8 lies beyond 0.5.
  EXPECT_NEAR(Volume(quarters->upper), 2, 1e-3f);
  EXPECT_NEAR(Volume(quarters->lower), 6, 1e-3f);
}

TEST(MeshSlicingTest, KeepsTheHoleOfARingCutThroughItsVertices) {
  const MeshData ring = shapes::Ring(2, 1, 12).ToMesh();
  const auto halves = SliceMesh(ring, {0, 0.25f, 0}, kUp, kBlack);
  ASSERT_TRUE(halves);
  // A cap laid across the hole would add its own share to the volume and miss the sixth.
  EXPECT_NEAR(Volume(halves->upper), Volume(ring) / 6, 0.03f);
}

TEST(MeshSlicingTest, APlaneThatMissesOrOnlyTouchesCutsNothing) {
  // The box stands on 0 and is 1 high: -1 misses it, 0 and 1 only touch a face.
  for (const float height : {-1.0f, 0.0f, 1.0f})
    EXPECT_FALSE(SliceMesh(shapes::Box({1, 1, 1}).ToMesh(), {0, height, 0}, kUp, kBlack));
}

}  // namespace
}  // namespace engine
