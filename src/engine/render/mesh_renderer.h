#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace engine {

class Model;

/// Shows a model, or a mesh made at run time.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Schema<MeshRenderer>& schema);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  Ref<Model> GetModel() const { return model; }
  void SetModel(Ref<Model> value);
  /// The mesh that was set, or else the model's; null with neither.
  SharedMesh GetMesh() const;
  void SetMesh(SharedMesh value) { mesh = std::move(value); }
  void SetMesh(MeshData data) { SetMesh(std::make_shared<const Mesh>(std::move(data))); }

  /// Paints the model, unless its material has a "_Color".
  std::optional<Color> color;
  bool castsShadows = true;
  bool receivesShadows = true;

 protected:
  void PrepareOwnMaterial(Material& own) const override;

 private:
  Shading CurrentShading() const;

  Ref<Model> model;
  SharedMesh mesh;
};

}  // namespace engine
