/*
 * Finds sprites by name and keeps them for later requests. The constructor indexes the
 * definitions, and `Require` builds a sprite on first use, from its definition or from the JSON
 * that a short form expands to. Reading a definition can ask for further sprites and so come back
 * into `Require`, which is why the depth of nesting is counted. `Find` wraps `Require` for names
 * that may fail.
 */
#include "engine/ui/sprite/sprite_library.h"

#include <optional>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/ui/sprite/sprite_reader.h"

namespace engine {
namespace {

constexpr std::string_view kOnBadge = " on ";
constexpr int kDeepestNesting = 16;

// Counts one level of building for as long as it lives. The destructor also runs when a build
// throws, so the count is right again after a failure.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth(++depth) {}
  ~Nesting() { --depth; }

 private:
  int& depth;
};

Json Drawing(Json::Items layers) {
  return Json::Object({{"layers", Json::Array(std::move(layers))}});
}

Json WithBorder(Json drawing, float border) {
  drawing.Set("border", border);
  return drawing;
}

// "coin on blue" gives two layers: "blue" at full size, then "coin" at size 66 in front. The
// border must be set to 0, or the reader would add its default one around both.
Json OnBadge(std::string_view sprite, std::string_view badge) {
  const Json front =
      Json::Object({{"sprite", sprite}, {"at", Json::Array({50, 48})}, {"size", 66}});
  return WithBorder(Drawing({Json::Object({{"sprite", badge}}), front}), 0);
}

/// The definition that a short form stands for.
std::optional<Json> ExpandShortForm(std::string_view name) {
  // Splits at the last " on ", so "a on b on c" is "a on b" in front of "c", and the front part is
  // expanded in its turn.
  if (const size_t on = name.rfind(kOnBadge); on != std::string_view::npos) {
    return OnBadge(name.substr(0, on), name.substr(on + kOnBadge.size()));
  }
  const size_t colon = name.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = name.substr(0, colon);
  const std::string_view subject = name.substr(colon + 1);
  if (kind == "emoji") return WithBorder(Drawing({Json::Object({{"emoji", subject}})}), 4.5f);
  if (kind == "glyph")
    return WithBorder(Drawing({Json::Object({{"icon", subject}, {"size", 92}})}), 0);
  if (kind == "model" || kind == "template") return Json::Object({{std::string(kind), subject}});
  if (kind != "icon") return std::nullopt;
  // The icon font's strokes are thin beside the headings, so they are fattened.
  return WithBorder(Drawing({Json::Object({{"icon", subject}, {"grow", 2.5f}, {"size", 90}})}), 8);
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
  ContentFiles& files = Service<Content>().Files();
  for (const std::string& fileName : files.List("sprites")) {
    const ContentValue file = files.Read("sprites/" + fileName);
    for (const JsonMember& member : file.Members()) {
      const auto [entry, isNew] = definitions.try_emplace(member.key, file[member.key]);
      // Names are shared by all the files, so the error tells where the first definition is.
      if (!isNew) file[member.key].Fail("the name is taken by " + entry->second.where);
    }
  }
}

std::vector<std::string> SpriteLibrary::DefinedNames() const {
  std::vector<std::string> names;
  for (const auto& [name, definition] : definitions) names.push_back(name);
  return names;
}

Sprite SpriteLibrary::Require(const ContentValue& name) {
  const std::string& key = name.json.AsString();
  if (const auto known = sprites.find(key); known != sprites.end()) return known->second;
  // A sprite is stored only once it is built, so one that contains itself is not found above and
  // keeps nesting until this limit. A chain of different sprites that is this deep fails with the
  // same message.
  if (depth >= kDeepestNesting) name.Fail(fmt::format("the sprite \"{}\" is made of itself", key));
  const Nesting nesting(depth);
  const Sprite sprite(key, Build(name));
  return sprites[key] = sprite;
}

Sprite SpriteLibrary::Find(std::string_view name) {
  if (const auto known = sprites.find(name); known != sprites.end()) return known->second;
  // A name that failed once is not tried again here. `Require` ignores this set and so still
  // throws the full error.
  if (missing.contains(name)) return {};
  try {
    return Require({Json(name)});
  } catch (const ContentError&) {
    missing.emplace(name);
    return {};
  }
}

std::shared_ptr<const SpriteSource> SpriteLibrary::Build(const ContentValue& name) {
  const std::string& key = name.json.AsString();
  // Definitions come first, so one named "icon:close" would replace the short form.
  if (const auto defined = definitions.find(key); defined != definitions.end()) {
    return ReadSpriteDefinition(defined->second);
  }
  const std::optional<Json> definition = ExpandShortForm(key);
  if (!definition) name.Fail(fmt::format("unknown sprite \"{}\"", key));
  // The expanded definition keeps the place of the name, so that errors inside it lead back to the
  // content that asked for it.
  return ReadSpriteDefinition({*definition, name.where});
}

}  // namespace engine
