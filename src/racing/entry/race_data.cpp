/*
 * Names the fields of a race and of a race list for the content schema; it holds no race logic.
 */
#include "racing/entry/race_data.h"

#include "engine/content/schema.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_data.h"

namespace game {

void RaceData::Describe(Schema<RaceData>& schema) {
  // The saved pickup keys end in this id, so a changed id loses its counts and a shared one mixes
  // them.
  schema.Required("id", &RaceData::id);
  schema.Field("title", &RaceData::title);
  schema.Field("description", &RaceData::description);
  // StartRace refuses the race if no scene has this name.
  schema.Required("scenename", &RaceData::scenename);
  schema.Field("rewardCashAmount", &RaceData::rewardCashAmount);
  schema.Field("rewardLeagueAmount", &RaceData::rewardLeagueAmount);
  schema.Field("icon", &RaceData::icon);
  schema.Field("conditions", &RaceData::conditions);
  schema.Field("laps", &RaceData::laps);
  schema.Field("targetLeague", &RaceData::targetLeague);
  schema.Field("city", &RaceData::city);
}

void RaceDataCollection::Describe(Schema<RaceDataCollection>& schema) {
  schema.Required("tracks", &RaceDataCollection::tracks);
}

}  // namespace game
