/*
 * Turns the "parts" of a model into makers that run later, each time a mesh is built. `ReadParts`
 * reads the contents and copies of each entry and calls itself through `ReadGroup` for nested
 * lists. Finishes pass down by value, while the colours and inclusions of all levels gather in one
 * recipe, for `Model` to check after loading.
 */
#include "engine/modelling/recipe/model_recipe.h"

#include "engine/content/codec.h"
#include "engine/modelling/model.h"
#include "engine/modelling/recipe/part_fields.h"
#include "engine/modelling/recipe/placement_reading.h"
#include "engine/modelling/recipe/shape_reading.h"

namespace engine {
namespace {

Finish ReadFinish(PartFields& fields, Finish finish, ModelRecipe& recipe) {
  if (fields.Has("color")) {
    finish.colors = ReadColors(fields["color"]);
    // A new colour also ends an inherited fade. The part's own "top" is read afterwards and so
    // survives.
    finish.top.reset();
    recipe.colorsUsed.insert(recipe.colorsUsed.end(), finish.colors.begin(), finish.colors.end());
  }
  if (fields.Has("top")) finish.top = recipe.colorsUsed.emplace_back(fields["top"].As<ColorText>());
  finish.paint = fields["paint"].Or(finish.paint);
  finish.glow = fields["glow"].Or(finish.glow);
  finish.faceted = fields["faceted"].Or(finish.faceted);
  return finish;
}

ModelPart ReadInclusion(PartFields& fields, ModelRecipe& recipe) {
  const Inclusion inclusion{fields["model"].As<Ref<Model>>(),
                            fields["colors"].Or(std::map<std::string, ColorText>()),
                            fields.Whole().where};
  if (!inclusion.model) fields["model"].Fail("expected a model");
  recipe.inclusions.push_back(inclusion);
  for (const auto& [name, color] : inclusion.colors) recipe.colorsUsed.push_back(color);
  // Replacement colours are looked up at build time in the table of the including model, so they
  // follow its theme and its own replacements. The lambda keeps its own copy of the inclusion.
  return {[inclusion](const ColorTable& colors) {
    std::map<std::string, Color> replacements;
    for (const auto& [name, color] : inclusion.colors) replacements[name] = color.In(colors);
    return inclusion.model->Build(replacements);
  }};
}

ModelPart ReadShapePart(PartFields& fields, const Finish& finish) {
  const Solid::Shading shading = finish.faceted ? Solid::Shading::Faceted : Solid::Shading::Soft;
  const ShapeMaker shape = ReadShape(fields);
  // The colour may come from any group around the shape, so it can only be missed here, once the
  // finish is complete. `ApplyFinish` relies on this check.
  if (finish.colors.empty()) fields.Whole().Fail("a shape needs a \"color\"");
  return {[shape, shading](const ColorTable&) { return shape().ToMesh(shading); }, finish};
}

std::vector<ModelPart> ReadParts(const ContentValue& list, const Finish& finish,
                                 ModelRecipe& recipe);

ModelPart ReadGroup(PartFields& fields, const Finish& finish, ModelRecipe& recipe) {
  // The nested parts are read now, while `recipe` is at hand; only building them waits.
  return {[parts = ReadParts(fields["group"], finish, recipe)](const ColorTable& colors) {
    return BuildParts(parts, colors);
  }};
}

ModelPart ReadContents(PartFields& fields, const Finish& inherited, ModelRecipe& recipe) {
  // An included model skips `ReadFinish`. Keys such as "color" or "glow" beside "model" thus stay
  // unread and are refused.
  if (fields.Has("model")) return ReadInclusion(fields, recipe);
  const Finish finish = ReadFinish(fields, inherited, recipe);
  return fields.Has("group") ? ReadGroup(fields, finish, recipe) : ReadShapePart(fields, finish);
}

std::vector<ModelPart> ReadParts(const ContentValue& list, const Finish& finish,
                                 ModelRecipe& recipe) {
  std::vector<ModelPart> parts;
  for (const ContentValue& item : list.Items()) {
    PartFields fields(item);
    parts.push_back(ReadContents(fields, finish, recipe));
    parts.back().copies = ReadCopies(fields);
    // Has to come after the contents and the copies are read, as keys not asked for by then count
    // as mistakes.
    fields.RefuseUnread();
  }
  return parts;
}

}  // namespace

void Codec<ModelRecipe>::Read(ModelRecipe& recipe, const ContentValue& content) {
  recipe = {};
  recipe.parts = ReadParts(content, {}, recipe);
}

}  // namespace engine
