#pragma once

#include <map>

#include "framework/engine_names.h"

/// Saved records as JSON and back. A record lists its fields once, for both directions:
///
///     static void SavedFields(auto& self, auto field) { field("level", self.level); }
///
/// A reader leaves alone what is missing or null.
namespace game::saved_json {

template <class T>
concept Record = requires(T& record) { T::SavedFields(record, [](const char*, auto&) {}); };

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

/// What a reader does about a field of the wrong kind.
enum class BadField {
  /// It throws `JsonError`.
  Fails,
  /// It logs an error, and the field keeps its value.
  IsSkipped,
};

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
  } else if constexpr (Optional<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (std::same_as<T, DateTime>) {
    return value.ToText();
  } else if constexpr (std::is_constructible_v<Json, T>) {
    return value;
  } else {
    Json list = Json::Array();
    for (const auto& item : value) list.Push(Write(item));
    return list;
  }
}

template <class T>
void Read(const Json& json, T& value, BadField badField = BadField::Fails);

template <Record T>
void ReadFields(const Json& json, T& record, BadField badField) {
  if (!json.IsObject()) throw engine::JsonError("expected an object");
  T::SavedFields(record, [&](const char* name, auto& field) {
    try {
      Read(json[name], field, badField);
    } catch (const engine::JsonError& error) {
      if (badField == BadField::Fails) throw;
      log::Error("The saved {} is skipped: {}", name, error.what());
    }
  });
}

template <class T>
void Read(const Json& json, T& value, BadField badField) {
  if (json.IsNull()) return;
  if constexpr (Record<T>) {
    ReadFields(json, value, badField);
  } else if constexpr (Map<T>) {
    T map;
    for (const auto& [key, item] : json.AsObject()) Read(item, map[key], badField);
    value = std::move(map);
  } else if constexpr (Optional<T>) {
    Read(json, value.emplace(), badField);
  } else if constexpr (std::same_as<T, DateTime>) {
    const std::optional<DateTime> date = DateTime::Parse(json.AsString());
    if (!date) throw engine::JsonError("expected a date");
    value = *date;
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
    T list;
    for (const Json& item : json.AsArray()) Read(item, list.emplace_back(), badField);
    value = std::move(list);
  }
}

/// Leaves out those of the named members that are an empty text or list.
inline void OmitIfEmpty(Json& object, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (object[name] == "" || object[name] == Json::Array()) object.Remove(name);
  }
}

}  // namespace game::saved_json
