#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine {

class SceneObject;

/// A fault in a content file. The message names the file and the path inside it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How a type is read from content. See "engine/content/codec.h".
template <class T>
struct Codec;

/// A piece of content being read, which knows where it stands and so can say what is wrong with it.
struct ContentValue {
  /// The whole of a file such as "assets/cars/stinger.json".
  static ContentValue OfFile(const Json& json, std::string_view file);

  [[noreturn]] void Fail(std::string_view problem) const;

  /// A missing member is a null value.
  ContentValue operator[](std::string_view key) const;
  /// Fails for anything but a list.
  std::vector<ContentValue> Items() const;
  /// Fails for anything but an object.
  const Json::Members& Members() const;
  /// Fails when this object has a member other than these.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  template <class T>
  void ReadInto(T& target) const {
    try {
      Codec<T>::Read(target, *this);
    } catch (const JsonError& error) {
      Fail(error.what());
    }
  }

  template <class T>
  T As() const {
    T target{};
    ReadInto(target);
    return target;
  }

  /// `fallback` when the value is missing.
  template <class T>
  T Or(T fallback) const {
    if (!json.IsNull()) ReadInto(fallback);
    return fallback;
  }

  const Json& json;
  /// Such as "scenes/city.json: children[2].position".
  std::string where;
  /// The object that relative references start from; null in an asset.
  SceneObject* origin = nullptr;
};

}  // namespace engine
