/*
 * Turns a surface's own settings, together with the look it is given, into the style that it is
 * painted with.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/content/schema.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double kShineSweepSeconds = 0.7;

}  // namespace

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::color);
  schema.Field("catchesPointer", &Graphic::catchesPointer);
}

void Surface::Describe(Schema<Surface>& schema) {
  schema.Extends<Graphic>();
  schema.Field("fillAmount", &Surface::fillAmount);
  schema.Field("fillMethod", &Surface::fillMethod);
  schema.Field("shine", &Surface::shine);
  schema.Field("shineEvery", &Surface::shineEvery);
  schema.Field("greyness", &Surface::greyness);
}

ImageStyle Surface::StyleFor(const Look& look) const {
  // A look with any greyness stops the timed sweep, and the fixed `shine` applies instead.
  const bool sweeps = shineEvery > 0 && look.greyness == 0;
  // With `shineEvery` at 5, the band crosses during the first 0.7 seconds, then rests at 1, where
  // the clamp below holds it, until the remainder starts again at 0.
  const double light = sweeps ? std::fmod(Time::RealNow(), shineEvery) / kShineSweepSeconds : shine;
  return {.tint = color,
          .greyness = std::max(greyness, look.greyness),
          .fill = {fillMethod, Clamp01(fillAmount)},
          .shine = {.position = Clamp01(static_cast<float>(light))}};
}

}  // namespace engine
