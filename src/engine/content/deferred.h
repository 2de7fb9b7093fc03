#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/content/codec.h"
#include "engine/content/load.h"

namespace engine {

/// A template that is built only when it is first asked for, for what a run may never need, such
/// as the screens of a game that a match server never shows. Its name is checked as it is read;
/// the template itself is checked with all content.
template <class T = SceneObject>
class Deferred {
 public:
  /// Builds the template on the first call; null, with an engine error, when it is faulty.
  Template<T> Get() const {
    if (!built && !name.empty()) built = LoadTemplate<T>(name);
    return built;
  }
  const std::string& Name() const { return name; }

 private:
  friend struct Codec<Deferred>;

  std::string name;
  mutable Template<T> built;
};

template <class T>
struct Codec<Deferred<T>> {
  static void Read(Deferred<T>& value, const ContentValue& content) {
    value = {};
    if (content.json.IsNull()) return;
    value.name = content.As<std::string>();
    if (IsObjectReference(value.name) ||
        !Service<Content>().Files().Contains("templates/" + value.name)) {
      content.Fail(fmt::format("unknown template \"{}\"", value.name));
    }
  }
  static Json Write(const Deferred<T>& value) { return value.name; }
};

}  // namespace engine
