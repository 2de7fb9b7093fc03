/*
 * Stores a look as a map from names to numbers or colours and boils it down to the Shading that
 * drawing uses. ToShading looks up the names it knows and puts a fallback in place of what is
 * missing.
 */
#include "engine/render/material.h"

#include "engine/content/schema.h"

namespace engine {

// The kind is told from the JSON alone: a number becomes a float and whatever else is read as a
// Color, which decides the getter that will find it.
template <>
struct Codec<Material::Property> {
  static void Read(Material::Property& property, const ContentValue& content) {
    if (content.json.IsNumber()) {
      property = content.As<float>();
    } else {
      property = content.As<Color>();
    }
  }
  static Json Write(const Material::Property& property) {
    return std::visit([](auto value) { return WriteValue(value); }, property);
  }
};

void Material::Describe(Schema<Material>& schema) {
  schema.Field("shader", &Material::shader);
  schema.Field("blending", &Material::blending);
  schema.Field("fillShape", &Material::fillShape);
  schema.Field("silhouette", &Material::silhouette);
  schema.Field("properties", &Material::properties);
}

template <class Value>
Value Material::Get(std::string_view name, Value otherwise) const {
  const auto found = properties.find(name);
  // A value of the other kind counts as missing: GetFloat on a name that holds a Color returns
  // `otherwise`.
  const Value* value = found == properties.end() ? nullptr : std::get_if<Value>(&found->second);
  return value ? *value : otherwise;
}

float Material::GetFloat(std::string_view name, float otherwise) const {
  return Get(name, otherwise);
}

Color Material::GetColor(std::string_view name, Color otherwise) const {
  return Get(name, otherwise);
}

void Material::SetFloat(std::string_view name, float value) {
  properties.insert_or_assign(std::string(name), value);
}

void Material::SetColor(std::string_view name, Color value) {
  properties.insert_or_assign(std::string(name), value);
}

// Replaces the whole map, so names that the other lacks are gone afterwards.
void Material::CopyPropertiesFrom(const Material& other) { properties = other.properties; }

void Material::CopyFrom(const Material& other) {
  CopyPropertiesFrom(other);
  shader = other.shader;
  blending = other.blending;
  fillShape = other.fillShape;
  silhouette = other.silhouette;
}

Shading Material::ToShading() const {
  // Without a "_Color" the repaint is (0, 0) and vertices keep their own colours; with one it is
  // (0, 1) by default, which repaints each vertex by its paint value.
  return {.color = GetColor(),
          .repaint =
              HasProperty(kColor) ? Vec2(GetFloat(kRepaint), GetFloat(kRepaintPaint, 1)) : Vec2(0),
          .glow = GetFloat("_Glow"),
          .gloss = GetFloat("_Gloss", Shading().gloss),
          .blending = blending,
          .fillShape = fillShape,
          .fill = GetFloat(kFill, 1),
          .silhouette = silhouette};
}

}  // namespace engine
