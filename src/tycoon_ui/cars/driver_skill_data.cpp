/*
 * Binds the content keys of a skill's design to its fields. The key "skillType" fills the field
 * named type, and none of the entries is declared as required. The assets use these keys, so
 * renaming one here means renaming it in the content as well.
 */
#include "tycoon_ui/cars/driver_skill_data.h"

#include "engine/content/schema.h"

namespace game {

void DriverSkillData::Describe(Schema<DriverSkillData>& schema) {
  schema.Field("title", &DriverSkillData::title);
  schema.Field("description", &DriverSkillData::description);
  schema.Field("titleTranslationKey", &DriverSkillData::titleTranslationKey);
  schema.Field("descriptionTranslationKey", &DriverSkillData::descriptionTranslationKey);
  schema.Field("skillType", &DriverSkillData::type);
  schema.Field("passive", &DriverSkillData::passive);
  schema.Field("energyCost", &DriverSkillData::energyCost);
  schema.Field("baseDuration", &DriverSkillData::baseDuration);
  schema.Field("baseUpgradeCost", &DriverSkillData::baseUpgradeCost);
  schema.Field("maxLevel", &DriverSkillData::maxLevel);
  schema.Field("icon", &DriverSkillData::icon);
  schema.Field("minimumLevel", &DriverSkillData::minimumLevel);
}

}  // namespace game
