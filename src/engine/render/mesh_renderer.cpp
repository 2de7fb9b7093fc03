/*
 * Turns a scene object into an item of the draw list: its mesh, placed by the object's matrix,
 * with the shading of its material and its own paint. A mesh that was set comes before the
 * model's, and Submit adds nothing where there is nothing to see.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/schema.h"
#include "engine/modelling/model.h"

namespace engine {

/// Described only so that the copy of a live object shows the same mesh.
template <>
struct Codec<SharedMesh> {
  static void Read(SharedMesh&, const ContentValue& content) {
    content.Fail("a mesh is made at run time; content names a \"model\"");
  }
};

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
  schema.Extends<Renderer>();
  schema.Field("model", &MeshRenderer::model);
  schema.Field("mesh", &MeshRenderer::mesh);
  schema.Field("color", &MeshRenderer::color);
  schema.Field("castsShadows", &MeshRenderer::castsShadows);
  schema.Field("receivesShadows", &MeshRenderer::receivesShadows);
}

Bounds MeshRenderer::WorldBounds() const {
  const SharedMesh shown = GetMesh();
  return shown ? shown->GetBounds().Transformed(Object().Matrix()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
  SharedMesh shown = GetMesh();
  const SceneObject& owner = Object();
  const Vec3 scale = owner.WorldScale();
  // A scale of 0 on one axis already makes the product 0: the mesh is squashed flat and its matrix
  // has no inverse.
  if (!shown || shown->Data().indices.empty() || scale.x * scale.y * scale.z == 0) return;
  const Bounds bounds = shown->GetBounds().Transformed(owner.Matrix());
  // Keeps an item with NaN or infinite bounds out of the list.
  if (!IsFinite(bounds.Size())) return;
  list.meshes.push_back({.mesh = std::move(shown),
                         .matrix = owner.Matrix(),
                         .bounds = bounds,
                         .shading = CurrentShading(),
                         .layer = owner.Layer(),
                         .castsShadows = castsShadows,
                         .receivesShadows = receivesShadows,
                         .staticKey = owner.IsStatic() ? this : nullptr});
}

void MeshRenderer::SetModel(Ref<Model> value) {
  model = value;
  // GetMesh prefers the set mesh, which would otherwise go on hiding the new model.
  mesh.reset();
}

SharedMesh MeshRenderer::GetMesh() const { return mesh || !model ? mesh : model->GetMesh(); }

void MeshRenderer::PrepareOwnMaterial(Material& own) const {
  if (color && !own.HasProperty(Material::kColor)) own.SetColor(Material::kColor, *color);
}

Shading MeshRenderer::CurrentShading() const {
  const Ref<Material> worn = GetMaterial();
  Shading shading = worn ? worn->ToShading() : Shading();
  // A repaint.y of 0 means that the material leaves the painted parts alone, so the renderer's
  // colour may step in; a material's own "_Color" gives 1 by default and wins.
  if (color && shading.repaint.y == 0) {
    shading.color = *color;
    shading.repaint.y = 1;
  }
  return shading;
}

}  // namespace engine
