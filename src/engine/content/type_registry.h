#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/schema.h"

namespace engine {

/// The components and assets that content may name. Each folder adds its own in one function, in
/// its register_types.cpp.
class TypeRegistry {
 public:
  /// A key of an object that stands for a component.
  struct Shorthand {
    const TypeInfo* type;
    std::string mainField;
  };

  template <std::derived_from<Component> T>
  void Add() {
    Insert(components, TypeInfoOf<T>().name, TypeInfoOf<T>());
  }

  /// The first type added for a folder of its own is the one that its files have by default.
  template <std::derived_from<Asset> T>
  void Add() {
    Insert(assets, TypeInfoOf<T>().name, TypeInfoOf<T>());
    if (T::kFolder != Asset::kFolder) assetFolders.emplace(T::kFolder, &TypeInfoOf<T>());
  }

  /// Lets an object say `"key": {fields}`, or `"key": value` to set `mainField` alone, in place of
  /// an entry in its "components".
  template <std::derived_from<Component> T>
  void AddShorthand(std::string key, std::string mainField = "") {
    shorthands.insert_or_assign(std::move(key), Shorthand{&TypeInfoOf<T>(), std::move(mainField)});
  }

  /// Lets every `Color` field be written as a name that `lookUp` knows.
  void SetColorNames(std::function<std::optional<Color>(std::string_view)> lookUp) {
    colorNames = std::move(lookUp);
  }

  const TypeInfo* FindComponent(std::string_view name) const { return Find(components, name); }
  const TypeInfo* FindAsset(std::string_view name) const { return Find(assets, name); }
  const TypeInfo* DefaultTypeIn(std::string_view folder) const {
    return Find(assetFolders, folder);
  }
  const Shorthand* FindShorthand(std::string_view key) const;
  std::vector<std::string> AssetFolders() const;
  /// Every component type that content may name, sorted.
  std::vector<std::string> ComponentNames() const;
  std::optional<Color> NamedColor(std::string_view name) const;

 private:
  using Types = std::map<std::string, const TypeInfo*, std::less<>>;

  static void Insert(Types& types, const std::string& name, const TypeInfo& type);
  static const TypeInfo* Find(const Types& types, std::string_view name);

  Types components;
  Types assets;
  Types assetFolders;
  std::map<std::string, Shorthand, std::less<>> shorthands;
  std::function<std::optional<Color>(std::string_view)> colorNames;
};

}  // namespace engine
