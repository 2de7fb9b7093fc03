#include "engine/ui/sprite/sprite_library.h"

#include <optional>

#include <fmt/format.h>

#include "engine/ui/sprite/sprite_reader.h"

namespace engine {
namespace {

constexpr std::string_view kOnBadge = " on ";

Json Drawing(Json::Items layers) { return Json::Object({{"layers", Json::Array(std::move(layers))}}); }

Json WithBorder(Json drawing, float border) {
  drawing.Set("border", border);
  return drawing;
}

Json OnBadge(std::string_view sprite, std::string_view badge) {
  const Json front = Json::Object({{"sprite", sprite}, {"at", Json::Array({50, 48})}, {"size", 66}});
  return WithBorder(Drawing({Json::Object({{"sprite", badge}}), front}), 0);
}

/// The definition that a short form stands for.
std::optional<Json> ExpandShortForm(std::string_view name) {
  if (const size_t on = name.rfind(kOnBadge); on != std::string_view::npos) {
    return OnBadge(name.substr(0, on), name.substr(on + kOnBadge.size()));
  }
  const size_t colon = name.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = name.substr(0, colon);
  const std::string_view subject = name.substr(colon + 1);
  if (kind == "emoji") return WithBorder(Drawing({Json::Object({{"emoji", subject}})}), 4.5f);
  if (kind == "glyph") return WithBorder(Drawing({Json::Object({{"icon", subject}, {"size", 92}})}), 0);
  if (kind != "icon") return std::nullopt;
  // The icon font's strokes are thin beside the headings, so they are fattened.
  return WithBorder(Drawing({Json::Object({{"icon", subject}, {"grow", 2.5f}, {"size", 90}})}), 8);
}

}  // namespace

void SpriteLibrary::Define(const Json& members, std::string_view file) {
  for (const auto& [name, json] : members.AsObject()) {
    const auto [entry, isNew] = definitions.try_emplace(name, Definition{json, std::string(file)});
    if (isNew) continue;
    throw JsonError(fmt::format("{}: the sprite \"{}\" is defined in {} already", file, name,
                                entry->second.file));
  }
}

std::vector<std::string> SpriteLibrary::DefinedNames() const {
  std::vector<std::string> names;
  for (const auto& [name, definition] : definitions) names.push_back(name);
  return names;
}

Sprite SpriteLibrary::Require(std::string_view name) {
  if (const auto known = sprites.find(name); known != sprites.end()) return known->second;
  const Sprite sprite(std::string(name), Build(name));
  return sprites[sprite.Name()] = sprite;
}

Sprite SpriteLibrary::Find(std::string_view name) {
  if (missing.contains(name)) return {};
  try {
    return Require(name);
  } catch (const std::exception&) {
    missing.emplace(name);
    return {};
  }
}

std::shared_ptr<const SpriteSource> SpriteLibrary::Build(std::string_view name) {
  const auto defined = definitions.find(name);
  if (defined == definitions.end()) {
    if (const auto drawing = ExpandShortForm(name)) return ReadSpriteDrawing(*drawing, *this);
    throw JsonError(fmt::format("there is no sprite \"{}\"", name));
  }

  Definition& definition = defined->second;
  if (definition.isBeingBuilt) throw JsonError(fmt::format("\"{}\" is made of itself", name));
  definition.isBeingBuilt = true;
  try {
    std::shared_ptr<const SpriteSource> source = BuildDefined(definition.json);
    definition.isBeingBuilt = false;
    return source;
  } catch (const std::exception& error) {
    definition.isBeingBuilt = false;
    throw JsonError(fmt::format("{}: {}: {}", definition.file, name, error.what()));
  }
}

std::shared_ptr<const SpriteSource> SpriteLibrary::BuildDefined(const Json& definition) {
  if (definition.IsString()) return Require(definition.AsString()).Source();
  return ReadSpriteDrawing(definition, *this);
}

}  // namespace engine
