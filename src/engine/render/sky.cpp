/*
 * Lays a material's colours over a camera's daylight, leaving the light as it was when there is no
 * material or the component is disabled.
 */
#include "engine/render/sky.h"

#include "engine/content/schema.h"

namespace engine {

void Sky::Describe(Schema<Sky>& schema) { schema.Field("material", &Sky::material); }

void Sky::ApplyTo(Daylight& light) const {
  if (!material || !IsEnabled()) return;
  // The present value is the fallback, so a colour that the material lacks stays.
  light.skyTop = material->GetColor("_Top", light.skyTop);
  light.horizon = material->GetColor("_Horizon", light.horizon);
  light.sunColor = material->GetColor("_SunColor", light.sunColor);
  light.skyLight = material->GetColor("_SkyLight", light.skyLight);
}

}  // namespace engine
