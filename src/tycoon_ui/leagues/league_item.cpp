/*
 * Fills one row of a league list when the row starts, marking the league being played and putting
 * the income multiplier before the description. The row listens to no event, so a later change of
 * league leaves its text as it was.
 */
#include "tycoon_ui/leagues/league_item.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"

namespace game {

void LeagueItem::Describe(Schema<LeagueItem>& schema) {
  schema.Required("data", &LeagueItem::data);
  schema.Required("title", &LeagueItem::title);
  schema.Required("description", &LeagueItem::description);
  schema.Field("icon", &LeagueItem::icon);
}

void LeagueItem::OnStart() {
  // The match is by title, so titles must differ for a single row to be marked.
  const bool current = LeagueController::Instance->GetCurrentLeague().data->title == data->title;
  title->SetText(current ? data->title + " (CURRENT)" : data->title);
  description->SetText(
      fmt::format("Profits: {}X. {}", ToText(data->incomeMultiplier), data->description));
  if (icon) icon->sprite = data->city->icon;
}

}  // namespace game
