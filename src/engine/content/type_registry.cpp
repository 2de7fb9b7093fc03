/*
 * Maps the names used in content to type descriptions, shorthands and colours. The tables hold
 * plain pointers, so a TypeInfo must outlive the registry. Registering a bad type throws
 * std::logic_error, while looking up an unknown name gives null or nothing.
 */
#include "engine/content/type_registry.h"

namespace engine {

void TypeRegistry::Insert(Types& types, const std::string& name, const TypeInfo& type) {
  if (!type.make) throw std::logic_error(name + " cannot be created, so content cannot name it");
  // emplace keeps an existing entry and returns it, so adding the same type again passes, but a
  // different type under that name throws.
  if (types.emplace(name, &type).first->second != &type) {
    throw std::logic_error("two types are named " + name);
  }
}

const TypeInfo* TypeRegistry::Find(const Types& types, std::string_view name) {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

const TypeRegistry::Shorthand* TypeRegistry::FindShorthand(std::string_view key) const {
  const auto found = shorthands.find(key);
  return found == shorthands.end() ? nullptr : &found->second;
}

std::vector<std::string> TypeRegistry::AssetFolders() const {
  // Add leaves the shared folder out of assetFolders, so it is put in here.
  std::vector<std::string> folders{std::string(Asset::kFolder)};
  for (const auto& [folder, type] : assetFolders) folders.push_back(folder);
  return folders;
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
  std::vector<std::string> names;
  for (const auto& [name, type] : components) names.push_back(name);
  return names;
}

std::optional<Color> TypeRegistry::NamedColor(std::string_view name) const {
  // Calling an empty std::function would throw, so without a lookup no name is known.
  return colorNames ? colorNames(name) : std::nullopt;
}

}  // namespace engine
