/*
 * Binds the names used in a city's asset to the members that hold its design. The header only
 * declares the classes behind the references, so their full definitions are included here.
 */
#include "tycoon_ui/leagues/city_data.h"

#include "engine/content/schema.h"
#include "engine/render/material.h"
#include "racing/entry/race_data.h"
#include "tycoon_ui/cars/bot_car_data.h"
#include "tycoon_ui/missions/milestone.h"

namespace game {

// No entry is marked as required, so the defaults in the header matter: a multiplier of 1, for
// example, leaves racing points unchanged.
void CityData::Describe(Schema<CityData>& schema) {
  schema.Field("title", &CityData::title);
  schema.Field("sceneName", &CityData::sceneName);
  schema.Field("icon", &CityData::icon);
  schema.Field("banner", &CityData::banner);
  schema.Field("worldMapBackground", &CityData::worldMapBackground);
  schema.Field("worldMapGarage", &CityData::worldMapGarage);
  schema.Field("worldMapBlipColor", &CityData::worldMapBlipColor);
  schema.Field("garageTexture", &CityData::garageTexture);
  schema.Field("racingPointsMultiplier", &CityData::racingPointsMultiplier);
  schema.Field("eventCity", &CityData::eventCity);
  schema.Field("eventId", &CityData::eventId);
  schema.Field("botCars", &CityData::botCars);
  schema.Field("bossTrack", &CityData::bossTrack);
  schema.Field("milestoneTrack", &CityData::milestoneTrack);
  schema.Field("roadMaterial", &CityData::roadMaterial);
  schema.Field("raceSkybox", &CityData::raceSkybox);
}

}  // namespace game
