/*
 * Implements the JSON value: building it, reading it with checks, editing and comparing. One
 * variant holds the content, and its active alternative is the kind. Typed reads pass through Get,
 * which throws JsonError on a mismatch, while lookups by key return null instead. Objects are
 * plain vectors searched from the front, which keeps the order of members but makes each lookup
 * linear.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

const char* KindText(Json::Kind kind) {
  // Indexed by Kind, so the texts must stay in the order of the enum, which in turn must match the
  // variant's alternatives.
  constexpr const char* kTexts[] = {"nothing", "true or false", "a number", "a number",
                                    "a text",  "bytes",         "a list",   "an object"};
  return kTexts[static_cast<int>(kind)];
}

/// The double nearest to the float's shortest decimal form: 0.1f gives 0.1, not 0.10000000149.
double Widen(float number) {
  char text[32];
  // Starts as the plain conversion, which stands if the text cannot be read back.
  double wide = number;
  std::from_chars(text, std::to_chars(text, std::end(text), number).ptr, wide);
  return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(Integer integer) : value(integer) {}
Json::Json(float number) : value(Widen(number)) {}
Json::Json(double number) : value(number) {}
// Without this overload a string literal would turn into a bool, since a pointer converts to bool
// before any class type is considered.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value makes the copy before the old content is destroyed, so a value may
// be assigned from one of its own members.
Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  return *this;
}

Json Json::Array(Items items) {
  Json array;
  array.value = std::move(items);
  return array;
}

Json Json::Object(std::initializer_list<JsonMember> members) {
  Json object;
  object.value = Members(members);
  return object;
}

Json Json::Binary(Bytes bytes) {
  Json binary;
  binary.value = std::move(bytes);
  return binary;
}

template <class T>
const T& Json::Get(const char* wanted) const {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw JsonError(fmt::format("expected {}, found {}", wanted, KindText(GetKind())));
}

bool Json::AsBool() const { return Get<bool>("true or false"); }

int Json::AsInt() const {
  const std::int64_t number = AsInt64();
  // Refuses a number that does not fit rather than cutting it: 3000000000 throws where int has 32
  // bits.
  if (!std::in_range<int>(number)) throw JsonError(fmt::format("{} is out of range", number));
  return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
  const double* real = std::get_if<double>(&value);
  if (!real) return Get<Integer>("a whole number").number;
  // 3.0 passes and 3.5 does not. NaN fails the first test because it differs from itself; infinity
  // passes that one and is caught by the size limit, which keeps the cast defined.
  if (std::trunc(*real) != *real || std::abs(*real) >= 0x1p63) {
    throw JsonError(fmt::format("expected a whole number, found {}", *real));
  }
  return static_cast<std::int64_t>(*real);
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

double Json::AsDouble() const {
  return IsInteger() ? static_cast<double>(AsInt64()) : Get<double>("a number");
}

const std::string& Json::AsString() const { return Get<std::string>("a text"); }
const Bytes& Json::AsBinary() const { return Get<Bytes>("bytes"); }
const Json::Items& Json::AsArray() const { return Get<Items>("a list"); }
const Json::Members& Json::AsObject() const { return Get<Members>("an object"); }
// Casting const away is allowed here because this overload runs only on a Json that is not const.
Json::Items& Json::AsArray() { return const_cast<Items&>(std::as_const(*this).AsArray()); }
Json::Members& Json::AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }

size_t Json::Size() const {
  if (IsArray()) return AsArray().size();
  return IsObject() ? AsObject().size() : 0;
}

const Json& Json::operator[](std::string_view key) const {
  // One shared null serves all misses, so lookups can be chained: json["a"]["b"] gives null even
  // when "a" is missing.
  static const Json kNull;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  const auto found = std::ranges::find(AsObject(), key, &JsonMember::key);
  return found == AsObject().end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

Json& Json::Set(std::string_view key, Json member) {
  // Only null is turned into an object. For a list or a text, Find returns null and AsObject then
  // throws.
  if (IsNull()) value = Members();
  if (Json* existing = Find(key)) return *existing = std::move(member);
  AsObject().push_back({std::string(key), std::move(member)});
  // The reference lasts until the members vector changes; appending another member may move them
  // all.
  return AsObject().back().value;
}

void Json::Remove(std::string_view key) {
  // A missing key changes nothing, but a value that is no object throws, and so does null.
  std::erase_if(AsObject(), [&](const JsonMember& member) { return member.key == key; });
}

void Json::Push(Json item) {
  if (IsNull()) value = Items();
  AsArray().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
  if (GetKind() != other.GetKind()) {
    // An integer and a real can be equal, so 1 matches 1.0; a number never equals its text.
    return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  }
  switch (GetKind()) {
    case Kind::Null:
      return true;
    case Kind::Bool:
      return AsBool() == other.AsBool();
    case Kind::Integer:
      // Ignores isWide, so 5 from a 32-bit type equals 5 from a 64-bit one.
      return AsInt64() == other.AsInt64();
    case Kind::Real:
      return AsDouble() == other.AsDouble();
    case Kind::String:
      return AsString() == other.AsString();
    case Kind::Binary:
      return AsBinary() == other.AsBinary();
    case Kind::Array:
      return AsArray() == other.AsArray();
    case Kind::Object:
      break;
  }
  // The sizes must match first, or {"a": 1} would equal {"a": 1, "b": 2}. Members are then paired
  // by key, and their values compared by this same operator down the tree.
  return Size() == other.Size() && std::ranges::all_of(AsObject(), [&](const JsonMember& member) {
           const Json* counterpart = other.Find(member.key);
           return counterpart && *counterpart == member.value;
         });
}

}  // namespace engine
