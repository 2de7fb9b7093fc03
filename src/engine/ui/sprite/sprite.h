#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SpriteSource;

/// A picture without a fixed resolution. It is a cheap value: hold it as `Sprite icon;`.
class Sprite {
 public:
  /// No picture; drawing it draws nothing.
  Sprite() = default;

  /// "coin" (defined in content/sprites/), "emoji:🔧", "icon:close" or "model:cars/coupe".
  static Sprite Named(std::string_view name);

  explicit operator bool() const { return source != nullptr; }
  const std::string& Name() const { return name; }
  /// Width over height.
  float Aspect() const;

  bool operator==(const Sprite& other) const { return source == other.source; }

 private:
  std::string name;
  std::shared_ptr<const SpriteSource> source;
};

}  // namespace engine
