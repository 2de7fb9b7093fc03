/*
 * Chooses at compile time how a type is read from content, written to JSON and copied.
 * Specialisations cover numbers, enums, optionals, references, lists and maps; those that hold
 * other values pass them on to the codecs of their own types, so nested types need no extra code.
 * Other types fall to the primary template, which goes through their described fields.
 * `kValueType` offers the same operations on untyped pointers, for callers that know the type only
 * at run time. A `CopyMap` is handed down through the copying, so that references between copied
 * objects lead to the copies.
 */
#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/reference.h"
#include "engine/content/type_info.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// `Codec<T>` makes `T` usable as a described field. It has
///
///     static void Read(T& value, const ContentValue& content);
///     static Json Write(const T& value);                            // for tools; optional
///     static void Copy(T& to, const T& from, const CopyMap& copies);  // if not plain assignment
///
/// A record with a `Describe` needs none of its own.
namespace engine {

// A codec without `Write` yields the type's name instead, as happens for `BindableEvent`.
template <class T>
Json WriteValue(const T& value) {
  if constexpr (requires { Codec<T>::Write(value); }) {
    return Codec<T>::Write(value);
  } else {
    return TypeName(typeid(T));
  }
}

// Plain assignment would leave a reference inside the value pointing at the original's objects, so
// codecs that may hold one bring a `Copy`.
template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
  if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
    Codec<T>::Copy(to, from, copies);
  } else {
    to = from;
  }
}

// There is one such constant per type in the whole program, so its address can stand for the type.
// The casts are unchecked: each pointer passed in must really point to a `T`.
template <class T>
inline constexpr ValueType kValueType{
    // The shared pointer remembers how to destroy a `T` even though its own type is void.
    []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
    [](void* value, const ContentValue& content) { content.ReadInto(*static_cast<T*>(value)); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const CopyMap& copies) {
      CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    }};

/// A plain record that describes its fields.
template <class T>
struct Codec {
  static void Read(T& value, const ContentValue& content) {
    TypeInfoOf<T>().ReadFields(&value, content);
  }
  static Json Write(const T& value) { return TypeInfoOf<T>().WriteFields(&value); }
  static void Copy(T& to, const T& from, const CopyMap& copies) {
    TypeInfoOf<T>().CopyFields(&to, &from, copies);
  }
};

/// The values that the engine knows by heart. Their forms are listed in docs/content.md.
template <class T>
struct BuiltInCodec {
  static void Read(T& value, const ContentValue& content);
  static Json Write(const T& value);
};

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <
    OneOf<bool, float, double, std::string, Json, Vec2, Vec3, Vec4, Quat, Color, Curve, LayerMask>
        T>
struct Codec<T> : BuiltInCodec<T> {};

// `bool` is integral too, and without the exclusion both this and the specialisation above would
// match it.
template <std::integral T>
  requires(!std::same_as<T, bool>)
struct Codec<T> {
  static void Read(T& value, const ContentValue& content) {
    // Checked before the cast, so 300 read into an 8-bit unsigned number fails and does not become
    // 44.
    if (!std::in_range<T>(content.json.AsInt64())) content.Fail("the number is out of range");
    value = static_cast<T>(content.json.AsInt64());
  }
  static Json Write(T value) { return value; }
};

namespace detail {
// Works on plain numbers, so one function serves the enums of all types; the codec below casts the
// result back.
int ReadEnum(std::span<const EnumEntry> entries, const ContentValue& content);
}

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& value, const ContentValue& content) {
    value = static_cast<T>(detail::ReadEnum(EnumEntries<T>(), content));
  }
  static Json Write(T value) { return EnumName(value); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const ContentValue& content) {
    // `emplace` starts from a fresh value, so nothing of an earlier one shows through where the
    // content leaves a field out.
    content.ReadInto(value.emplace());
  }
  static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Json(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
    to.reset();
    if (from) CopyValue(to.emplace(), *from, copies);
  }
};

template <class T>
struct Codec<Ref<T>> {
  // Describes what a reference may lead to. The cast in the test also accepts types derived from
  // `T`, and only assets name a folder.
  static WantedEntity Wanted() {
    WantedEntity wanted{typeid(T),
                        [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; }};
    if constexpr (std::derived_from<T, Asset>) wanted.assetFolder = T::kFolder;
    return wanted;
  }

  static void Read(Ref<T>& value, const ContentValue& content) {
    value = ResolveReference(content, Wanted()).template As<T>();
  }
  static Json Write(const Ref<T>& value) {
    return value ? Json(value.template As<Entity>()->DebugName()) : Json();
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
    // A target that was copied along is replaced by its copy; one outside the copied group stays
    // shared with the original.
    Entity* copy = copies.Find(from.Id());
    to = copy ? Ref<Entity>(copy).As<T>() : from;
  }
};

namespace detail {

template <class List>
struct ListCodec {
  static Json Write(const List& list) {
    Json items = Json::Array();
    for (const auto& item : list) items.Push(WriteValue(item));
    return items;
  }
  static void Copy(List& to, const List& from, const CopyMap& copies) {
    // An array has no `resize` and needs none, as both sides have the same length by type.
    if constexpr (requires { to.resize(0); }) to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], copies);
  }
  static void ReadItems(List& list, const ContentValue& content) {
    const std::vector<ContentValue> items = content.Items();
    // A vector is rebuilt at the length of the content, so the check below can fail only for an
    // array, such as three items for an array of two.
    if constexpr (requires { list.resize(0); }) list = List(items.size());
    if (items.size() != list.size()) {
      content.Fail("expected a list of " + std::to_string(list.size()));
    }
    for (size_t i = 0; i < items.size(); ++i) items[i].ReadInto(list[i]);
  }
};

}  // namespace detail

template <class T, size_t N>
struct Codec<std::array<T, N>> : detail::ListCodec<std::array<T, N>> {
  static void Read(std::array<T, N>& list, const ContentValue& content) {
    Codec::ReadItems(list, content);
  }
};

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
  static void Read(std::vector<T>& list, const ContentValue& content) {
    // Holds for lists of references, the codecs here with a `Wanted`. Such a list may be a single
    // text, a wildcard, in place of its items.
    if constexpr (requires { Codec<T>::Wanted(); }) {
      if (content.json.IsString()) {
        list.clear();
        for (const Ref<Entity>& entity : ResolveWildcard(content, Codec<T>::Wanted())) {
          // `decltype` does not evaluate `list[0]`, so the empty list does no harm; it serves to
          // name the type that the reference points to.
          list.push_back(entity.As<std::remove_pointer_t<decltype(list[0].Get())>>());
        }
        return;
      }
    }
    Codec::ReadItems(list, content);
  }
};

/// An object whose keys are texts or the names of an enum.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
  using Map = std::map<Key, T, Less>;

  static void Read(Map& map, const ContentValue& content) {
    // Content replaces the whole map: entries from before do not survive beside the new ones.
    map.clear();
    for (const JsonMember& member : content.Members()) {
      const ContentValue value = content[member.key];
      // The key is wrapped as content of its own and read by the codec of `Key`, so an enum's key
      // is checked against its names and a fault is reported at this entry.
      value.ReadInto(map[ContentValue{Json(member.key), value.where}.As<Key>()]);
    }
  }
  static Json Write(const Map& map) {
    Json object = Json::Object();
    // `AsString` needs a key whose codec writes a text, which those of strings and enums do.
    for (const auto& [key, value] : map) object.Set(WriteValue(key).AsString(), WriteValue(value));
    return object;
  }
  static void Copy(Map& to, const Map& from, const CopyMap& copies) {
    to.clear();
    // Keys are taken over as they are; only the values can have references redirected.
    for (const auto& [key, value] : from) CopyValue(to[key], value, copies);
  }
};

/// Reads a layer's name or number.
int ReadLayer(const ContentValue& content);

}  // namespace engine
