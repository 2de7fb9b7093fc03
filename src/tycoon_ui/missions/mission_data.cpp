/*
 * Ties the keys of a mission's content to the fields of MissionData and, on load, fills in a
 * missing id from the asset's name.
 */
#include "tycoon_ui/missions/mission_data.h"

#include "engine/content/schema.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/inventory/chest_data.h"

namespace game {

void MissionData::Describe(Schema<MissionData>& schema) {
  schema.Field("id", &MissionData::id);
  schema.Required("sceneId", &MissionData::sceneId);
  schema.Field("title", &MissionData::title);
  schema.Field("description", &MissionData::description);
  schema.Required("titleLocalized", &MissionData::titleLocalized);
  schema.Field("descriptionLocalized", &MissionData::descriptionLocalized);
  schema.Field("active", &MissionData::active);
  // As "type" names the asset's class, content writes this one "missionType".
  schema.Required("missionType", &MissionData::type);
  // A mission is complete once progress reaches this: with the default of 1, progress 0 is open
  // and 1 is complete, while a target of 0 would be complete from the start.
  schema.Field("targetAmount", &MissionData::targetAmount);
  schema.Field("useTargetLevelAsAmount", &MissionData::useTargetLevelAsAmount);
  schema.Field("rewardIcon", &MissionData::rewardIcon);
  schema.Field("rewardCategory", &MissionData::rewardCategory);
  schema.Field("rewardType", &MissionData::rewardType);
  schema.Field("rewardAmount", &MissionData::rewardAmount);
  schema.Field("rewardCar", &MissionData::rewardCar);
  schema.Field("rewardCustomizationId", &MissionData::rewardCustomizationId);
  schema.Field("chestData", &MissionData::chestData);
  schema.Field("spawnCustomersOnCompletion", &MissionData::spawnCustomersOnCompletion);
  schema.Field("departmentType", &MissionData::departmentType);
  schema.Field("targetLeagueLevel", &MissionData::targetLeagueLevel);
  schema.Field("completesPhase", &MissionData::completesPhase);
  schema.Field("followCustomer", &MissionData::followCustomer);
  schema.Field("followCar", &MissionData::followCar);
  schema.Field("delay", &MissionData::delay);
  // A readout and not a field, since the value comes from the save rather than from content.
  schema.Readout("progress", &MissionData::progress);
}

void MissionData::OnLoad() {
  // An id set in content wins. Without one, renaming the asset changes the id, and with it the
  // save keys and the pointer object that it matches.
  if (id.empty()) id = Name();
}

}  // namespace game
