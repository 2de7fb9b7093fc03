/*
 * Turns layer names into numbers and masks through the "layers" table of project.json; an unknown
 * name throws, so no mask silently lacks a layer.
 */
#include "engine/scene/layers.h"

#include "engine/content/content.h"

namespace engine {

int LayerNamed(std::string_view name) {
  const Json* number = Service<Content>().Project()["layers"].Find(name);
  if (!number) throw ContentError(fmt::format("project.json names no layer \"{}\"", name));
  return number->AsInt();
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | Of(LayerNamed(name));
  return mask;
}

}  // namespace engine
