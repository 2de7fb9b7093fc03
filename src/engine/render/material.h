#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/content/asset.h"
#include "engine/render/shading.h"

namespace engine {

/// How a renderer looks: named colours and numbers that the game may change at any time.
/// docs/rendering.md lists those that the renderer reads; any other is simply kept.
class Material : public Asset {
 public:
  static constexpr std::string_view kFolder = "materials";
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kRepaint = "_Repaint";
  static constexpr std::string_view kRepaintPaint = "_RepaintPaint";
  static constexpr std::string_view kFill = "_Fillpercentage";

  using Property = std::variant<float, Color>;

  static void Describe(Schema<Material>& schema);

  bool HasProperty(std::string_view name) const { return properties.contains(name); }
  float GetFloat(std::string_view name, float otherwise = 0) const;
  Color GetColor(std::string_view name = kColor, Color otherwise = kWhite) const;
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);

  /// Takes over the other's properties, and keeps its own shader, blending and silhouette.
  void CopyPropertiesFrom(const Material& other);
  /// Becomes like the other in everything.
  void CopyFrom(const Material& other);

  Shading ToShading() const;

  /// A label by which the game tells kinds of material apart.
  std::string shader;
  Blending blending = Blending::Opaque;
  FillShape fillShape = FillShape::None;
  std::optional<Color> silhouette;

 private:
  template <class Value>
  Value Get(std::string_view name, Value otherwise) const;

  std::map<std::string, Property, std::less<>> properties;
};

}  // namespace engine
