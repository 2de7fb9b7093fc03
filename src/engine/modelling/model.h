#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/modelling/recipe/model_recipe.h"
#include "engine/render/mesh.h"

namespace engine {

/// A mesh described in content/models. See docs/modelling.md.
class Model : public Asset {
 public:
  static constexpr std::string_view kFolder = "models";
  static void Describe(Schema<Model>& schema);

  void OnLoad() override;

  /// In the current theme's colours. It is built on first use and stays until the world ends.
  const SharedMesh& GetMesh() const;
  const MeshData& Mesh() const { return GetMesh()->Data(); }
  const Bounds& GetBounds() const { return GetMesh()->GetBounds(); }

  /// A new mesh in which `replacements` stand for the model's own colours and the palette's.
  MeshData Build(const std::map<std::string, Color>& replacements = {}) const;

 private:
  ColorTable ColorsWith(const std::map<std::string, Color>& replacements) const;
  void CheckInclusion(const Inclusion& inclusion) const;
  bool Includes(const Model& other, std::vector<const Model*>& visited) const;

  std::map<std::string, ColorText> colors;
  ModelRecipe recipe;
  /// By the path of the theme.
  mutable std::map<std::string, SharedMesh, std::less<>> meshes;
};

}  // namespace engine
