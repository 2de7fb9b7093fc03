/*
 * Binds the widgets of the event menu's rows and race card, and writes a row's score text.
 */
#include "accounts/events/race_event_item.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace game {
namespace {

constexpr std::string_view kTrophyGlyph = "\uE001";

}  // namespace

void RaceEventItem::Describe(Schema<RaceEventItem>& schema) {
  schema.Required("score", &RaceEventItem::score);
  schema.Field("gameModeIcon", &RaceEventItem::gameModeIcon);
  schema.Required("highlight", &RaceEventItem::highlight);
  schema.Field("title", &RaceEventItem::title);
  schema.Readout("animatedScore", &RaceEventItem::animatedScore);
}

// The exact value is kept for animatedScore to return, and only the label is rounded: 12.4 shows
// as 12.
void RaceEventItem::SetAnimatedScore(float value) {
  animatedScoreValue = value;
  score->SetText(fmt::format("{}{}", RoundToInt(value), kTrophyGlyph));
}

// Only the text changes; animatedScore still returns the value set last.
void RaceEventItem::ShowNoScore() { score->SetText("--"); }

void RaceEventInfoItem::Describe(Schema<RaceEventInfoItem>& schema) {
  schema.Required("trackTitle", &RaceEventInfoItem::trackTitle);
  schema.Required("trackTimer", &RaceEventInfoItem::trackTimer);
  schema.Field("gameModeIcon", &RaceEventInfoItem::gameModeIcon);
}

}  // namespace game
