#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/content_value.h"

namespace engine {

class SpriteSource;

/// A picture without a fixed resolution. It is a cheap value: hold it as `Sprite icon;`.
class Sprite {
 public:
  /// No picture; drawing it draws nothing.
  Sprite() = default;
  Sprite(std::string name, std::shared_ptr<const SpriteSource> source)
      : name(std::move(name)), source(std::move(source)) {}

  /// "coin" (defined in content/sprites/), "emoji:🔧", "icon:close" or "model:shops/tires". An
  /// unknown name is an engine error and gives no picture.
  static Sprite Named(std::string_view name);
  /// The same for a name that need not exist.
  static Sprite Find(std::string_view name);

  explicit operator bool() const { return source != nullptr; }
  const std::string& Name() const { return name; }
  /// Width over height.
  float Aspect() const;
  const std::shared_ptr<const SpriteSource>& Source() const { return source; }

  bool operator==(const Sprite& other) const { return source == other.source; }

 private:
  std::string name;
  std::shared_ptr<const SpriteSource> source;
};

/// A name, "" for none, or a definition in place.
template <>
struct Codec<Sprite> {
  static void Read(Sprite& sprite, const ContentValue& content);
  static Json Write(const Sprite& sprite) { return sprite.Name(); }
};

}  // namespace engine
