#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/modelling/recipe/model_part.h"
#include "engine/scene/ref.h"

namespace engine {

class Model;

/// One model's use of another.
struct Inclusion {
  Ref<Model> model;
  std::map<std::string, ColorText> colors;
  std::string where;
};

/// A model's "parts", with what they rely on: that can only be checked once all of it is loaded.
struct ModelRecipe {
  std::vector<ModelPart> parts;
  std::vector<ColorText> colorsUsed;
  std::vector<Inclusion> inclusions;
};

template <>
struct Codec<ModelRecipe> {
  static void Read(ModelRecipe& recipe, const ContentValue& content);
};

}  // namespace engine
