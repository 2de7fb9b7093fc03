#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/bytes.h"

namespace engine {

/// Text or bytes that are not a valid document, or a value read as a kind that it is not.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value whose objects keep their members in order. It is also the document model of BSON.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Binary, Array, Object };
  using Items = std::vector<Json>;
  using Members = std::vector<JsonMember>;

  /// What `Parse` accepts.
  enum class Syntax {
    /// Standard JSON; the last of a repeated key wins.
    Standard,
    /// Files written by hand: comments are allowed, and a repeated key is an error.
    Authored,
  };

  Json();
  Json(std::nullptr_t);
  Json(bool flag);
  template <std::integral T>
  Json(T number) : Json(Integer{static_cast<std::int64_t>(number), sizeof(T) > 4}) {}
  /// Written with the fewest digits that read back as the same float.
  Json(float number);
  Json(double number);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(Items items = {});
  static Json Object(std::initializer_list<JsonMember> members = {});
  static Json Binary(Bytes bytes);

  /// Both throw `JsonError`, also for nesting too deep to walk safely.
  static Json Parse(std::string_view text, Syntax syntax = Syntax::Standard);
  static Json FromBson(ByteView bytes);

  /// Compact text, or indented by `indent` spaces a level. Numbers read back exactly; one that is
  /// not finite is written as null.
  std::string Dump(int indent = 0) const;
  /// An object as a BSON document. An integer made from a 64-bit type stays 64 bits wide.
  Bytes ToBson() const;

  Kind GetKind() const { return static_cast<Kind>(value.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInteger() const { return GetKind() == Kind::Integer; }
  bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsBinary() const { return GetKind() == Kind::Binary; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  /// Each throws `JsonError` for a value of another kind or out of range. A whole real number
  /// reads as an integer.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Bytes& AsBinary() const;
  const Items& AsArray() const;
  Items& AsArray();
  const Members& AsObject() const;
  Members& AsObject();

  /// The number of items or members; 0 for any other kind.
  size_t Size() const;

  /// The member, or null when there is none or this is no object.
  const Json& operator[](std::string_view key) const;
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Replaces or appends a member; a null becomes an object first. Returns the stored value.
  Json& Set(std::string_view key, Json member);
  void Remove(std::string_view key);

  /// Appends an item; a null becomes an array first.
  void Push(Json item);

  /// Numbers compare by value, and objects whatever the order of their members.
  bool operator==(const Json& other) const;

 private:
  struct Integer {
    std::int64_t number;
    bool isWide;
  };

  explicit Json(Integer integer);
  template <class T>
  const T& Get(const char* wanted) const;
  void WriteBson(std::string_view key, Bytes& out) const;

  std::variant<std::monostate, bool, Integer, double, std::string, Bytes, Items, Members> value;
};

struct JsonMember {
  std::string key;
  Json value;
};

}  // namespace engine
