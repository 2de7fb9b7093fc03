/*
 * Puts parameter values into a copy of some JSON content. `Substitute` walks through the text
 * values: one that is a whole parameter becomes the value itself, whatever its type, while
 * "${name}" parts are spliced in as text. Both get the value from `ValueOf`, which searches the
 * scopes outward and fits relative paths to the depth of the user.
 */
#include "engine/content/parameters.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace engine {
namespace {

bool IsParameter(std::string_view text) {
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
         std::ranges::all_of(text.substr(1), [](unsigned char c) { return std::isalnum(c); });
}

bool IsRelativePath(std::string_view text) {
  const std::string_view firstStep = text.substr(0, text.find_first_of("/:"));
  return firstStep == "." || firstStep == "..";
}

template <class Change>
void ForEachText(Json& json, const Change& change) {
  if (json.IsString()) {
    change(json);
  } else if (json.IsArray()) {
    for (Json& item : json.AsArray()) ForEachText(item, change);
  } else if (json.IsObject()) {
    for (JsonMember& member : json.AsObject()) ForEachText(member.value, change);
  }
}

Json ValueOf(std::string_view name, const Parameters& innermost, const ContentValue& user,
             int depth) {
  // The first scope with the name wins, so an inner value hides an outer one.
  for (const Parameters* scope = &innermost; scope; scope = scope->outer) {
    if (!scope->values.Contains(name)) continue;
    Json value = scope->values[name];
    ForEachText(value, [&](Json& text) {
      if (!IsRelativePath(text.AsString())) return;
      // Adds one step up per level: "./icon" given at depth 1 and used at depth 3 becomes
      // "../.././icon".
      for (int level = scope->givenAtDepth; level < depth; ++level) text = "../" + text.AsString();
    });
    return value;
  }
  user.Fail(fmt::format("unknown parameter \"{}\"", name));
}

}  // namespace

Json Parameters::Substitute(const ContentValue& content, int depth) const {
  const auto interpolate = [&](std::string text) {
    for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
      const size_t close = text.find('}', open);
      if (close == std::string::npos) content.Fail("\"${\" is never closed");
      const Json value = ValueOf(text.substr(open + 2, close - open - 2), *this, content, depth);
      const std::string piece = value.IsString() ? value.AsString() : value.Dump();
      text.replace(open, close - open + 1, piece);
      // Continuing behind the inserted piece leaves any "${" within it unexpanded, so a value
      // cannot make this loop endless.
      open += piece.size();
    }
    return text;
  };

  Json result = content.json;
  ForEachText(result, [&](Json& json) {
    const std::string& text = json.AsString();
    // With n = 3, "$n" becomes the number 3 but "${n}" the text "3".
    json = IsParameter(text) ? ValueOf(text.substr(1), *this, content, depth) : interpolate(text);
  });
  return result;
}

}  // namespace engine
