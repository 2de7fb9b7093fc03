/*
 * Resolves a model's colours and builds its meshes, one for each theme it is asked for under.
 * `OnLoad` tries the colours and inclusions that reading collected. `GetMesh` then calls `Build`,
 * which layers the colour tables and passes them to `BuildParts`; an included model is built
 * through its own `Build`, with the replacements of its user.
 */
#include "engine/modelling/model.h"

#include <fmt/format.h>

#include "engine/content/schema.h"
#include "engine/modelling/palette.h"
#include "engine/modelling/theme.h"

namespace engine {

void Model::Describe(Schema<Model>& schema) {
  schema.Field("colors", &Model::colors);
  schema.Required("parts", &Model::recipe);
}

void Model::OnLoad() {
  const ColorTable known = ColorsWith({});
  for (const ColorText& color : recipe.colorsUsed) color.In(known);
  for (const Inclusion& inclusion : recipe.inclusions) CheckInclusion(inclusion);
}

const SharedMesh& Model::GetMesh() const {
  const Ref<Theme> theme = Palette::Get().GetTheme();
  const std::string_view key = theme ? std::string_view(theme->AssetPath()) : "";
  if (const auto built = meshes.find(key); built != meshes.end()) return built->second;
  // A map leaves its elements in place, so the returned reference stays good while meshes for
  // other themes are added.
  return meshes.emplace(key, std::make_shared<engine::Mesh>(Build())).first->second;
}

MeshData Model::Build(const std::map<std::string, Color>& replacements) const {
  return BuildParts(recipe.parts, ColorsWith(replacements));
}

ColorTable Model::ColorsWith(const std::map<std::string, Color>& replacements) const {
  const ColorTable palette = Palette::Get().ThemedColors();
  ColorTable table = palette;
  // Own colours are looked up in the palette and not in the growing table, so one of them cannot
  // build on another. Replacements come last and win over both.
  for (const auto& [name, color] : colors) table.Set(name, color.In(palette));
  for (const auto& [name, color] : replacements) table.Set(name, color);
  return table;
}

void Model::CheckInclusion(const Inclusion& inclusion) const {
  const auto fail = [&](std::string_view problem) {
    ContentValue{Json(), inclusion.where}.Fail(problem);
  };
  // Shared by the whole search. If A includes B, and B and C include each other, the search for A
  // still ends, since neither is entered twice.
  std::vector<const Model*> visited;
  if (inclusion.model->Includes(*this, visited)) fail("the model includes itself");
  for (const auto& [name, color] : inclusion.colors) {
    // A colour that only a theme adds does not count here: the name has to be the included model's
    // own or in the base palette.
    if (!inclusion.model->colors.contains(name) && !Palette::Get().BaseColors().Contains(name))
      fail(fmt::format("{} has no colour \"{}\"", inclusion.model->AssetPath(), name));
  }
}

bool Model::Includes(const Model& other, std::vector<const Model*>& visited) const {
  if (this == &other) return true;
  if (std::ranges::find(visited, this) != visited.end()) return false;
  visited.push_back(this);
  return std::ranges::any_of(recipe.inclusions, [&](const Inclusion& inclusion) {
    return inclusion.model->Includes(other, visited);
  });
}

}  // namespace engine
