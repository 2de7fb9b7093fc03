#pragma once

#include <map>

#include "framework/engine_names.h"

/// Saved records as JSON and back. A record lists its fields once, for both directions:
///
///     static void SavedFields(auto& self, auto field) { field("level", self.level); }
///
/// A reader leaves alone what is missing or null, and throws `JsonError` for a wrong kind.
namespace game::saved_json {

template <class T>
concept Record = requires(T& record) { T::SavedFields(record, [](const char*, auto&) {}); };

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
Json Write(const T& value) {
  if constexpr (Record<T>) {
    Json object = Json::Object();
    T::SavedFields(value, [&](const char* name, auto& field) { object.Set(name, Write(field)); });
    return object;
  } else if constexpr (Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.AsObject().push_back({key, Write(item)});
    return object;
  } else if constexpr (std::is_constructible_v<Json, T>) {
    return value;
  } else {
    Json list = Json::Array();
    for (const auto& item : value) list.Push(Write(item));
    return list;
  }
}

template <class T>
void Read(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (Record<T>) {
    if (!json.IsObject()) throw engine::JsonError("expected an object");
    T::SavedFields(value, [&](const char* name, auto& field) { Read(json[name], field); });
  } else if constexpr (Map<T>) {
    value.clear();
    for (const engine::JsonMember& member : json.AsObject()) Read(member.value, value[member.key]);
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, int>) {
    value = json.AsInt();
  } else if constexpr (std::same_as<T, std::int64_t>) {
    value = json.AsInt64();
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(json.AsDouble());
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else {
    value.clear();
    for (const Json& item : json.AsArray()) Read(item, value.emplace_back());
  }
}

}  // namespace game::saved_json
