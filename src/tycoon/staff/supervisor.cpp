/*
 * Loads a supervisor's design and saved level, and raises both the level and its boosters.
 * LoadByType chooses the design, and Initialize must follow it to fill `boosters`, which LevelUp
 * and HasBooster work on.
 */
#include "tycoon/staff/supervisor.h"

#include "engine/content/load.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/boosters/perma_booster_data.h"
#include "tycoon/staff/supervisor_data.h"

namespace game {
namespace {

constexpr std::string_view kLevel = "level";

void RaiseToLevel(PermaBooster& booster, int level) {
  // The store may have sold levels since this view was loaded.
  booster.Initialize();
  // A booster already at 5 stays there when the supervisor reaches 3, while one at 2 rises to 3.
  booster.currentLevel = std::max(booster.currentLevel, level);
  booster.SetLevel(booster.currentLevel);
}

}  // namespace

bool Supervisor::LoadByType(Type type) {
  for (const Ref<SupervisorData>& design : engine::LoadAssets<SupervisorData>("Supervisors")) {
    if (design->type != type) continue;
    // Must be set before the next line, because GetDataId takes the type from `data`.
    data = design;
    currentLevel = SaveStore().GetDataInt(GetDataId(kLevel), GameState::GlobalData);
    return true;
  }
  return false;
}

void Supervisor::Initialize() {
  log::Info("Initializing");
  if (!data) {
    LoadByType(Type::None);
    return;
  }
  boosters.clear();
  for (const Ref<PermaBoosterData>& design : data->boosters) {
    PermaBooster& booster = boosters.emplace_back();
    booster.data = design;
    booster.Initialize();
  }
}

std::string Supervisor::GetDataId(std::string_view dataType) const {
  return fmt::format("Supervisor-{}-{}", dataType, EnumName(data->type));
}

void Supervisor::LevelUp() {
  if (currentLevel >= data->maxLevel) return;
  // The level is raised first, so the store gets the new one, in the global data that all cities
  // share.
  SaveStore().SetDataInt(GetDataId(kLevel), ++currentLevel, GameState::GlobalData);
  for (PermaBooster& booster : boosters) RaiseToLevel(booster, currentLevel);
}

bool Supervisor::HasBooster(PermaBoosterType boosterType) const {
  // False for every type until Initialize has filled the list.
  return std::ranges::any_of(
      boosters, [&](const PermaBooster& booster) { return booster.data->type == boosterType; });
}

}  // namespace game
