/*
 * Gives content the names of a light's settings and keeps the list of enabled ones in Graphics.
 * Enabling appends and disabling erases, so the list stays in the order of enabling.
 */
#include "engine/render/lighting.h"

#include "engine/content/schema.h"
#include "engine/render/graphics.h"

namespace engine {

void Lighting::Describe(Schema<Lighting>& schema) {
  schema.Field("layers", &Lighting::layers);
  schema.Field("sunElevation", &Lighting::sunElevation);
  schema.Field("sunBearing", &Lighting::sunBearing);
  schema.Field("sunColor", &Lighting::sunColor);
  schema.Field("sunIntensity", &Lighting::sunIntensity);
  schema.Field("skyLight", &Lighting::skyLight);
  schema.Field("groundLight", &Lighting::groundLight);
  schema.Field("skyTop", &Lighting::skyTop);
  schema.Field("horizon", &Lighting::horizon);
  schema.Field("fogStart", &Lighting::fogStart);
  schema.Field("fogEnd", &Lighting::fogEnd);
  schema.Field("fogDensity", &Lighting::fogDensity);
  schema.Field("shadowDistance", &Lighting::shadowDistance);
}

void Lighting::OnEnable() { Graphics::Get().lightings.push_back(this); }

// The list holds bare pointers, so an entry must leave before its object does.
void Lighting::OnDisable() { std::erase(Graphics::Get().lightings, this); }

}  // namespace engine
