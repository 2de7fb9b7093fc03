/*
 * Translates the built-in values from JSON and back. `BuiltInCodec` forwards to the `Decode` or
 * `Encode` overload for its type, and composite forms go back through `ContentValue` for their
 * parts. The lookups of enum names and layers, shared by other codecs, stand at the end.
 */
#include "engine/content/codec.h"

#include <fmt/format.h>

#include "engine/content/content.h"

namespace engine {
namespace {

void Decode(bool& value, const ContentValue& content) { value = content.json.AsBool(); }
void Decode(float& value, const ContentValue& content) { value = content.json.AsFloat(); }
void Decode(double& value, const ContentValue& content) { value = content.json.AsDouble(); }
void Decode(std::string& value, const ContentValue& content) { value = content.json.AsString(); }
void Decode(Json& value, const ContentValue& content) { value = content.json; }

template <int N>
void Decode(glm::vec<N, float>& value, const ContentValue& content) {
  if (content.json.IsNumber()) {
    // One number fills every component, so 2 read as a `Vec3` gives (2, 2, 2).
    value = glm::vec<N, float>(content.json.AsFloat());
    return;
  }
  if (content.json.Size() != N) content.Fail(fmt::format("expected one number, or {}", N));
  for (int i = 0; i < N; ++i) value[i] = content.json.AsArray()[i].AsFloat();
}

void Decode(Quat& value, const ContentValue& content) {
  // A lone number is a turn about the up axis; anything else is read as Euler angles.
  value = content.json.IsNumber() ? AngleAxis(content.json.AsFloat(), kUp)
                                  : FromEuler(content.As<Vec3>());
}

void Decode(Color& value, const ContentValue& content) {
  if (content.json.IsArray()) {
    const std::vector<ContentValue> items = content.Items();
    if (items.size() != 2) content.Fail("expected a colour, or [colour, alpha]");
    // The first item is read as a colour in its own right, so it may be a name or a hex text.
    value = items[0].As<Color>().WithAlpha(items[1].As<float>());
    return;
  }
  const std::string& text = content.json.AsString();
  const std::optional<Color> color =
      text.starts_with('#') ? Color::FromHex(text) : Service<Content>().Types().NamedColor(text);
  if (!color) content.Fail(fmt::format("unknown colour \"{}\"", text));
  value = *color;
}

void Decode(Curve& value, const ContentValue& content) {
  if (content.json.IsNumber()) {
    // A lone number becomes a single key at time 0.
    value = {{{0, content.json.AsFloat()}}};
    return;
  }
  // An object wraps the same list of keys under "smooth", and its mere presence sets the flag.
  value = {.smooth = content.json.IsObject()};
  if (value.smooth) content.AllowOnly({"smooth"});
  for (const ContentValue& item : (value.smooth ? content["smooth"] : content).Items()) {
    const auto [time, height] = item.As<std::array<float, 2>>();
    // Two keys may share a time; only a step backwards fails.
    if (!value.keys.empty() && time < value.keys.back().time)
      item.Fail("the keys must rise in time");
    value.keys.push_back({time, height});
  }
}

void Decode(LayerMask& value, const ContentValue& content) {
  if (content.json.IsObject()) {
    content.AllowOnly({"except"});
    // The inner value is read as a mask of its own and then inverted, so it takes the same forms
    // as a plain one.
    value = ~content["except"].As<LayerMask>();
    return;
  }
  value = {};
  for (const ContentValue& item : content.Items()) value = value | LayerMask::Of(ReadLayer(item));
}

// Catches the types that convert to `Json` by themselves; the overloads below take the others.
template <class T>
Json Encode(const T& value) {
  return value;
}

template <int N>
Json Encode(const glm::vec<N, float>& value) {
  Json list;
  for (int i = 0; i < N; ++i) list.Push(value[i]);
  return list;
}

// Written as angles, in the form of three numbers that `Decode` accepts.
Json Encode(const Quat& value) { return Encode(ToEuler(value)); }
Json Encode(const Color& value) { return value.ToHex(); }
Json Encode(const LayerMask& value) { return value.bits; }

// Mirrors `Decode`: a smooth curve is wrapped in an object, and another is the bare list of [time,
// value] pairs.
Json Encode(const Curve& value) {
  Json keys = Json::Array();
  for (const Curve::Key& key : value.keys) keys.Push(Json::Array({key.time, key.value}));
  return value.smooth ? Json::Object({{"smooth", keys}}) : keys;
}

}  // namespace

template <class T>
void BuiltInCodec<T>::Read(T& value, const ContentValue& content) {
  Decode(value, content);
}

template <class T>
Json BuiltInCodec<T>::Write(const T& value) {
  return Encode(value);
}

// The bodies above are visible only here, so each type that the header gives to `BuiltInCodec`
// needs a line of its own, or its users fail to link.
template struct BuiltInCodec<bool>;
template struct BuiltInCodec<float>;
template struct BuiltInCodec<double>;
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Json>;
template struct BuiltInCodec<Vec2>;
template struct BuiltInCodec<Vec3>;
template struct BuiltInCodec<Vec4>;
template struct BuiltInCodec<Quat>;
template struct BuiltInCodec<Color>;
template struct BuiltInCodec<Curve>;
template struct BuiltInCodec<LayerMask>;

int detail::ReadEnum(std::span<const EnumEntry> entries, const ContentValue& content) {
  std::vector<std::string_view> names;
  for (const EnumEntry& entry : entries) {
    if (entry.name == content.json.AsString()) return entry.value;
    // Names passed over are kept for the message, so the list is complete once nothing has
    // matched.
    names.push_back(entry.name);
  }
  content.Fail(fmt::format("{} is not one of {}", content.json.Dump(), fmt::join(names, ", ")));
}

int ReadLayer(const ContentValue& content) {
  // A name is looked up in the project's "layers" and the number found there goes through the same
  // check as one written directly.
  const Json& number = content.json.IsString()
                           ? Service<Content>().Project()["layers"][content.json.AsString()]
                           : content.json;
  // Comparing in 64 bits keeps a huge number from wrapping round into the valid range.
  if (!number.IsInteger() || number.AsInt64() < 0 || number.AsInt64() >= kLayerCount) {
    content.Fail(fmt::format("unknown layer {}", content.json.Dump()));
  }
  return number.AsInt();
}

}  // namespace engine
