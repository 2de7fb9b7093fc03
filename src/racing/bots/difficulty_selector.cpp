/*
 * Keeps the slider, the label and the stored bot difficulty in step, at the start and on each
 * change.
 */
#include "racing/bots/difficulty_selector.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "online/game_info.h"

namespace game {
namespace {

// Each bound belongs to the harder name: 3 is already HARD and 7 is INSANE.
std::string_view DifficultyName(float value) {
  if (value < 0) return "EASY";
  if (value < 3) return "MEDIUM";
  if (value < 5) return "HARD";
  return value < 7 ? "VERY HARD" : "INSANE";
}

}  // namespace

void DifficultySelector::Describe(Schema<DifficultySelector>& schema) {
  schema.Required("text", &DifficultySelector::text);
  schema.Action("OnValueChanged", &DifficultySelector::OnValueChanged);
}

void DifficultySelector::OnStart() {
  const float difficulty = GameInfo::Instance().botDifficulty;
  if (const auto slider = Object().GetComponentInChildren<Slider>()) {
    // Set silently, since the call below fills in the label itself, and does so even when there is
    // no slider.
    slider->SetValueWithoutNotify(difficulty);
  }
  OnValueChanged(difficulty);
}

void DifficultySelector::OnValueChanged(float value) {
  text->SetText(fmt::format("Difficulty: {}", DifficultyName(value)));
  GameInfo::Instance().botDifficulty = value;
  log::Info("Difficulty: {}", ToText(value));
}

}  // namespace game
