/*
 * Pulses the radius of a material and recolours a text while flashing is on. The key press is read
 * every frame, whereas the radius moves in the physics step. The starting radius and text colour
 * are saved first, so that they can be put back.
 */
#include "tycoon_ui/widgets/destination_bar.h"

#include <cmath>

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/text.h"

namespace game {
namespace {

constexpr std::string_view kRadius = "_Radius";

}  // namespace

void DestinationBar::Describe(Schema<DestinationBar>& schema) {
  schema.Required("mat", &DestinationBar::mat);
  schema.Field("minRadius", &DestinationBar::minRadius);
  schema.Field("maxRadius", &DestinationBar::maxRadius);
  schema.Field("frequency", &DestinationBar::frequency);
  schema.Required("descriptionText", &DestinationBar::descriptionText);
  schema.Field("descriptionTextHighlightColor", &DestinationBar::descriptionTextHighlightColor);
}

void DestinationBar::OnStart() {
  initialRadius = mat->GetFloat(kRadius);
  descriptionTextNormalColor = descriptionText->color;
}

void DestinationBar::OnUpdate() {
  if (!engine::Input::Get().WasPressed(engine::Key::X)) return;
  flashing = !flashing;
  descriptionText->color = flashing ? descriptionTextHighlightColor : descriptionTextNormalColor;
}

void DestinationBar::OnPhysicsStep() {
  // Switching off restores the text colour but leaves the radius where the last step put it.
  if (!flashing) return;
  // The sine runs from -1 to 1 and is mapped to 0 to 1: a wave of 0 gives 0.5, which is 0.3
  // between radii of 0.2 and 0.4.
  const auto wave = static_cast<float>(std::sin(Time::Now() * frequency));
  mat->SetFloat(kRadius, Lerp(minRadius, maxRadius, (wave + 1) / 2));
}

void DestinationBar::OnApplicationQuit() { mat->SetFloat(kRadius, initialRadius); }

}  // namespace game
