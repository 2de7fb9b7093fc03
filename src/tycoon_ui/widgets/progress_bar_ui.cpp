/*
 * Turns a value within a range into a fraction and passes it to whichever displays are set:
 * slider, world bar, shifted image, radial material or text. Each display is optional. Setup only
 * stores the range and value; nothing is redrawn until SetValue or UpdateUI runs.
 */
#include "tycoon_ui/widgets/progress_bar_ui.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/world/world_bar.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void ProgressBarUI::Describe(Schema<ProgressBarUI>& schema) {
  schema.Field("minValue", &ProgressBarUI::minValue);
  schema.Field("maxValue", &ProgressBarUI::maxValue);
  schema.Field("currentValue", &ProgressBarUI::currentValue);
  schema.Field("slider", &ProgressBarUI::slider);
  schema.Field("worldBar", &ProgressBarUI::worldBar);
  schema.Field("progressBar", &ProgressBarUI::progressBar);
  schema.Field("progressBarRadial", &ProgressBarUI::progressBarRadial);
  schema.Field("valueText", &ProgressBarUI::valueText);
  schema.Field("valueTextOverride", &ProgressBarUI::valueTextOverride);
  schema.Field("container", &ProgressBarUI::container);
  schema.Field("animator", &ProgressBarUI::animator);
}

void ProgressBarUI::OnStart() {
  // Until this has run there is no material, and UpdateUI skips the radial fill.
  if (progressBarRadial) mat = progressBarRadial->OwnMaterial();
}

void ProgressBarUI::Setup(double min, double max, double current) {
  minValue = min;
  maxValue = max;
  currentValue = current;
}

void ProgressBarUI::SetValue(double value) {
  currentValue = value;
  UpdateUI();
}

void ProgressBarUI::UpdateUI() {
  // Fraction is worked out first; then the old progress moves to previousProgress as the new one
  // takes its place.
  previousProgress = std::exchange(currentProgress, Fraction());
  if (slider) slider->SetValue(currentProgress);
  if (worldBar) worldBar->SetValue(currentProgress);
  // Shifts the bar left by the part that is missing: progress 0.25 gives x = -0.75, and a full bar
  // sits at 0. The clamp matters because a value below the minimum makes the fraction negative.
  if (progressBar) progressBar->SetLocalPosition({Clamp01(currentProgress) - 1, 0, 0});
  if (mat) mat->SetFloat(Material::kFill, currentProgress);
  if (valueText) valueText->SetText(ValueText());
}

float ProgressBarUI::Fraction() const {
  // An empty or reversed range counts as full, which also avoids dividing by zero.
  if (maxValue <= minValue) return 1;
  const double fraction = (currentValue - minValue) / (maxValue - minValue);
  // Only the top is capped here. A value of 6 between 0 and 15 gives 0.4, 20 gives 1, and a
  // non-finite result gives 0.
  return std::isfinite(fraction) ? static_cast<float>(std::min(fraction, 1.0)) : 0;
}

std::string ProgressBarUI::ValueText() const {
  if (!valueTextOverride.empty()) return valueTextOverride;
  return UIController::GetNumberAsString(currentValue) + " / " +
         UIController::GetNumberAsString(maxValue);
}

}  // namespace game
