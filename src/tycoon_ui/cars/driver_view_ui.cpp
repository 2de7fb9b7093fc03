/*
 * Fills the driver screen and its rows of skills. DriverViewUI takes the garage's current driver,
 * writes the heading from it and builds a new row for each skill. A row keeps its own copy of the
 * skill, but reads the driver's level and points through the view. An upgrade saves the skill,
 * refreshes the garage's driver and then has the view rebuild the rows, which gives them new
 * copies.
 */
#include "tycoon_ui/cars/driver_view_ui.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/text/script_localization.h"
#include "platform/storage/settings.h"
#include "racing/entry/race_controller.h"
#include "tycoon/economy/economy.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/driver_skill_data.h"
#include "tycoon_ui/characters/character_data.h"

namespace game {
namespace {

// Enough to take a driver from no experience to level 5: 20, 50, 100 and 150 are paid, and 180 of
// the next 200 remain.
constexpr int kDebugDriverXP = 500;

// Falls back to the design's plain text when it has no translation term.
std::string Localized(const Term& term, const std::string& plain) {
  return term.IsEmpty() ? plain : term.Text();
}

}  // namespace

void DriverSkillItem::Describe(Schema<DriverSkillItem>& schema) {
  schema.Required("title", &DriverSkillItem::title);
  schema.Required("description", &DriverSkillItem::description);
  schema.Required("level", &DriverSkillItem::level);
  schema.Required("effects", &DriverSkillItem::effects);
  schema.Required("lockedText", &DriverSkillItem::lockedText);
  schema.Required("icon", &DriverSkillItem::icon);
  schema.Required("lockedLayer", &DriverSkillItem::lockedLayer);
  schema.Required("unlockedLayer", &DriverSkillItem::unlockedLayer);
  schema.Field("upgradeButton", &DriverSkillItem::upgradeButton);
  schema.Required("skillProgressBar", &DriverSkillItem::skillProgressBar);
  schema.Action("Upgrade", &DriverSkillItem::Upgrade);
}

void DriverSkillItem::OnEnable() {
  ListenWhileEnabled(GarageController::OnDriverUpgraded, &DriverSkillItem::UpdateUI);
}

// The view and the skill are both stored before the first drawing, which needs them.
void DriverSkillItem::Initialize(Ref<DriverViewUI> view, DriverSkill value) {
  driverView = std::move(view);
  skill = std::move(value);
  UpdateUI();
}

void DriverSkillItem::UpdateUI() {
  // The upgrade event can arrive before Initialize has supplied the skill and the view, or while
  // the view has no driver yet.
  if (!skill.data || !driverView || !driverView->GetDriver()) return;
  const DriverSkillData& data = *skill.data;
  title->SetText(Localized(data.titleTranslationKey, data.title));
  const bool locked = driverView->GetDriver()->level < data.minimumLevel;
  if (upgradeButton) upgradeButton->SetActive(!locked);
  if (locked) {
    unlockedLayer->SetActive(false);
    lockedLayer->SetActive(true);
    lockedText->SetText(
        fmt::format("{} {}", ScriptLocalization::General::UnlocksAt(), data.minimumLevel));
    return;
  }
  lockedLayer->SetActive(false);
  unlockedLayer->SetActive(true);
  // Still tappable without the points, so that the notice says what is missing, but grey.
  const bool learnable =
      skill.level < data.maxLevel && driverView->GetDriver()->skillPoints >= data.baseUpgradeCost;
  // Both the button's object and the button component on it may be absent.
  if (const Ref<engine::Button> button =
          upgradeButton ? upgradeButton->GetComponent<engine::Button>() : nullptr) {
    button->SetStyle(learnable ? engine::ButtonStyle::Green : engine::ButtonStyle::Grey);
  }
  icon->sprite = data.icon;
  description->SetText(Localized(data.descriptionTranslationKey, data.description));
  level->SetText(fmt::format("{}/{}", skill.level, data.maxLevel));
  // The casts keep the fraction, so level 2 of 5 fills 0.4 of the bar. A maximum of 0 gives an
  // empty bar instead of a division by zero.
  skillProgressBar->fillAmount =
      data.maxLevel > 0 ? static_cast<float>(skill.level) / static_cast<float>(data.maxLevel) : 0;
  const int l = skill.level;
  const std::string passive = ScriptLocalization::General::Passive();
  if (data.passive) {
    // The figure in brackets is that of the next level: at level 2 this shows +2 and then 3.
    if (data.type == DriverSkillType::MagneticPersonality) {
      effects->SetText(fmt::format("{} +{}<sprite=6> ({}<sprite=6>)", passive, l, l + 1));
    } else if (data.type == DriverSkillType::AutoRacing) {
      effects->SetText(fmt::format("{} +{}<sprite=1> ({})", passive,
                                   ToText(Economy::GetAutomaticRacingPointsPerMinute(l)),
                                   ToText(Economy::GetAutomaticRacingPointsPerMinute(l + 1))));
    }
  } else if (l < data.maxLevel) {
    // Each pair is the figure now and, in green, one level up, so it is written only while there
    // is a next level. Passing 0 for an unlearnt skill asks for its current level, which is 0 too.
    effects->SetText(fmt::format(
        "<sprite=7>{} (<color=#33ff11>{}</color>) <sprite=7> {} (<color=#33ff11>{}</color>)",
        ToText(skill.GetEnergyCost(l)), ToText(skill.GetEnergyCost(l + 1)),
        ToText(skill.GetDuration(l)), ToText(skill.GetDuration(l + 1))));
  }
}

void DriverSkillItem::Upgrade() {
  skill.Upgrade();
  // This comes last because the view destroys its rows, this one included, and builds new ones. It
  // also runs when the upgrade was refused.
  if (driverView) driverView->UpdateUI();
}

void DriverViewUI::Describe(Schema<DriverViewUI>& schema) {
  schema.Required("title", &DriverViewUI::title);
  schema.Required("level", &DriverViewUI::level);
  schema.Required("description", &DriverViewUI::description);
  schema.Required("icon", &DriverViewUI::icon);
  schema.Field("driverUpgradeButton", &DriverViewUI::driverUpgradeButton);
  schema.Required("pfDriverSkill", &DriverViewUI::pfDriverSkill);
  schema.Required("driverSkillContainer", &DriverViewUI::driverSkillContainer);
  schema.Action("UpgradeDriver", &DriverViewUI::UpgradeDriver);
}

void DriverViewUI::OnStart() {
  if (driverUpgradeButton) driverUpgradeButton->SetActive(platform::Settings::Get().IsDebug());
  UpdateUI();
}

void DriverViewUI::UpdateUI() {
  // Fetched at each update, since the garage may have been given another driver since the last
  // one.
  driver = GarageController::instance->GetCurrentDriver();
  // Opened before any car screen has chosen one, it shows the driver of the car that races.
  if (!driver) {
    const Ref<CarData> racing = RaceController::instance->GetCurrentCar();
    if (!racing) return;
    driver = std::make_shared<Driver>(racing->driver);
    // The garage and this screen then share one object, so the reload at the end of
    // DriverSkill::Upgrade reaches what is shown here.
    GarageController::instance->SetCurrentDriver(driver);
  }
  const CharacterData& character = *driver->data->character;
  title->SetText(character.DialogueTitle());
  icon->sprite = character.portrait ? character.portrait : character.icon;
  level->SetText(fmt::format("<color=#ddff33>{} {}</color>", ScriptLocalization::General::LVL(),
                             driver->level));
  // At the last level no more is asked, so the experience stands alone.
  const std::string xp =
      driver->IsMaxLevel()
          ? fmt::format("{}XP {}", driver->xp,
                        engine::unicode::ToUpper(ScriptLocalization::General::MAX()))
          : fmt::format("{}/{}XP", driver->xp, driver->GetNextLevelXP());
  // The points are shown as at least 0. A level 3 driver with 4 skill levels in the save has 2 - 4
  // = -2, which reads as 0.
  description->SetText(fmt::format("{}: {}<br>{}", ScriptLocalization::SkillPoints(),
                                   std::max(driver->skillPoints, 0), xp));
  // The old rows go first, or each update would add a second set below them.
  driverSkillContainer->DestroyChildren();
  for (const DriverSkill& skill : driver->skills) {
    const Ref<DriverSkillItem> row = Instantiate(pfDriverSkill, driverSkillContainer);
    row->Initialize(Ref<DriverViewUI>(*this), skill);
    row->Object().SetLocalScale(Vec3(1));
  }
}

void DriverViewUI::UpgradeDriver() {
  // The setting is tested here as well as in OnStart, because the action is bound by name and does
  // not depend on the button being visible.
  if (!driver || !platform::Settings::Get().IsDebug()) return;
  // Added to what is saved, which laps driven while the screen was open may have raised.
  driver->AddXP(kDebugDriverXP);
  UpdateUI();
}

}  // namespace game
