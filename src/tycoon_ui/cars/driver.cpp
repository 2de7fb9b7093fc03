/*
 * Works out a driver's level, progress and free skill points from the experience and skill levels
 * in the save. Initialize reads the experience, has CalculateXPProgress turn it into a level, and
 * then lets LoadSkills subtract what the skills have used, so that order matters. AddXP writes the
 * new total to the save first and then loads it back the same way.
 */
#include "tycoon_ui/cars/driver.h"

#include <array>
#include <numeric>

#include "framework/save/game_state_controller.h"
#include "tycoon/economy/economy.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/driver_skill_data.h"

namespace game {
namespace {

/// By level, the experience that leads from it to the next; the top level's entry is never needed.
constexpr std::array<int, Driver::levelMax + 1> kDriverLevelXP{
    0,    20,   50,   100,  150,  200,  250,  300,  400,  500, 750,
    1000, 1250, 1500, 2000, 2500, 3000, 3500, 4000, 5000, 6000};

std::string XPKey(const DriverData& driver) { return "DriverXP-" + driver.id; }

std::string LevelKey(const DriverData& driver) { return "DriverLevel-" + driver.id; }

int SavedXP(const DriverData& driver) {
  return SaveStore().GetDataInt(XPKey(driver), GameState::GlobalData);
}

}  // namespace

Driver::Driver(Ref<DriverData> driverData) : data(driverData) { Initialize(); }

void Driver::Initialize() {
  xp = SavedXP(*data);
  level = CalculateXPProgress(0);
  // Level 1 brings no point, so a driver at level 5 has earned 4.
  skillPointsTotal = level - 1;
  LoadSkills();
}

void Driver::LoadSkills() {
  skills.resize(data->skills.size());
  skillPointsUsed = 0;
  for (size_t i = 0; i < skills.size(); ++i) {
    // This sets the level back to 0 until it is read from the save, whose key needs both the data
    // and the driver.
    skills[i] = {.data = data->skills[i], .driver = data};
    skills[i].Initialize();
    skillPointsUsed += skills[i].level;
  }
  skillPoints = skillPointsTotal - skillPointsUsed;
}

void Driver::SaveData() const {
  SaveStore().SetDataInt(LevelKey(*data), level, GameState::GlobalData);
  SaveStore().SetDataInt(XPKey(*data), xp, GameState::GlobalData);
}

void Driver::SaveAsUnlocked(const DriverData& driver) {
  SaveStore().SetDataInt(LevelKey(driver), 1, GameState::GlobalData);
}

void Driver::AddXP(int amount) {
  SaveStore().SetDataInt(XPKey(*data), SavedXP(*data) + amount, GameState::GlobalData);
  Initialize();
  SaveData();
}

// Takes the cost of each level off the total until the rest is too small. With 100 points it pays
// 20 and 50, which gives level 3 with 30 of the next 100 and a progress of 0.3. A negative total
// counts as 0.
int Driver::CalculateXPProgress(int addedXP) {
  int reached = 1;
  xpProgressPoints = std::max(xp + addedXP, 0);
  while (reached < levelMax && xpProgressPoints >= kDriverLevelXP[reached]) {
    xpProgressPoints -= kDriverLevelXP[reached++];
  }
  xpProgress = reached == levelMax ? 0
                                   : static_cast<float>(xpProgressPoints) /
                                         static_cast<float>(kDriverLevelXP[reached]);
  return reached;
}

// Adds up the table through the current level: 0 + 20 + 50 + 100 = 170 at level 3.
int Driver::GetNextLevelXP() const {
  log::Info("Getting XP for level {} and driverLevelXP count is {}", level, kDriverLevelXP.size());
  if (level < 0 || level >= levelMax) return 0;
  return std::reduce(kDriverLevelXP.begin(), kDriverLevelXP.begin() + level + 1);
}

float Driver::GetAutomaticRacingPointsPerMinute() const {
  return Economy::GetAutomaticRacingPointsPerMinute(level);
}

bool Driver::HasSkills() const {
  return std::ranges::any_of(skills, [](const DriverSkill& skill) {
    return skill.data->type != DriverSkillType::AutoRacing && skill.level > 0;
  });
}

}  // namespace game
