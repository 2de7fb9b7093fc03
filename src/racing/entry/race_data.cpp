#include "racing/entry/race_data.h"

#include "engine/content/schema.h"

namespace game {

void RaceData::Describe(Schema<RaceData>& schema) {
  schema.Required("id", &RaceData::id);
  schema.Field("title", &RaceData::title);
  schema.Field("description", &RaceData::description);
  schema.Required("scenename", &RaceData::scenename);
  schema.Field("rewardCashAmount", &RaceData::rewardCashAmount);
  schema.Field("rewardLeagueAmount", &RaceData::rewardLeagueAmount);
  schema.Field("icon", &RaceData::icon);
  schema.Field("laps", &RaceData::laps);
}

void RaceDataCollection::Describe(Schema<RaceDataCollection>& schema) {
  schema.Required("tracks", &RaceDataCollection::tracks);
}

}  // namespace game
