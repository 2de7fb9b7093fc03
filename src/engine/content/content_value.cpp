/*
 * Extends the path of a value as readers step down from a file, so that a fault can say where it
 * lies; the values only refer to JSON kept elsewhere.
 */
#include "engine/content/content_value.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

ContentValue ContentValue::OfFile(const Json& json, std::string_view file) {
  return {json, fmt::format("{}:", file)};
}

void ContentValue::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}{} {}", where, where.ends_with(':') ? "" : ":", problem));
}

ContentValue ContentValue::operator[](std::string_view key) const {
  // A path that is still just the file ends in a colon: "a.json:" leads to "a.json: x", and that
  // to "a.json: x.y".
  return {json[key], fmt::format("{}{}{}", where, where.ends_with(':') ? ' ' : '.', key), origin};
}

std::vector<ContentValue> ContentValue::Items() const {
  if (!json.IsArray()) Fail("expected a list");
  std::vector<ContentValue> items;
  for (const Json& item : json.AsArray()) {
    // The size before the push is the item's index, so the third item is "[2]".
    items.push_back({item, fmt::format("{}[{}]", where, items.size()), origin});
  }
  return items;
}

const Json::Members& ContentValue::Members() const {
  if (!json.IsObject()) Fail("expected an object");
  return json.AsObject();
}

void ContentValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const JsonMember& member : Members()) {
    if (std::ranges::find(keys, member.key) != keys.end()) continue;
    (*this)[member.key].Fail(fmt::format("unknown key; there are {}", fmt::join(keys, ", ")));
  }
}

}  // namespace engine
