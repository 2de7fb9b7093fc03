/*
 * Prices an economy parameter, turns its level into a value, and keeps that level in the save
 * under a scene. An upgrade reads the saved level, prices it, takes the currency and only then
 * writes the next level. An empty scene id stands for the current level.
 */
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kInflowCostPerLevel = 1.051271097159282;
constexpr float kInflowPerLevel = 0.05f;

std::string_view OrCurrentScene(std::string_view sceneId) {
  return sceneId.empty() ? GameController::instance->currentLevel : sceneId;
}

// Since 0 means "not given", asking for level 0 returns the figures of whatever level is saved for
// the current scene.
int OrSavedLevel(DataType type, int level) {
  return level == 0 ? EconomyController::GetEconomyLevel(type) : level;
}

}  // namespace

int EconomyController::GetEconomyLevel(DataType type) {
  return SaveStore().GetDataInt(type, GameController::instance->currentLevel);
}

// The cost is linear in the level: level 10 of GlobalInflow comes to about 10.51. Other types cost
// 0.
double EconomyController::GetUpgradeCost(DataType type, int level) {
  const double cost =
      type == DataType::GlobalInflow ? OrSavedLevel(type, level) * kInflowCostPerLevel : 0;
  log::Info("The next level of {} costs {}", EnumName(type), cost);
  return cost;
}

// Level 4 of GlobalInflow gives 4 * 0.05 + 1 = 1.2, and a saved level of 0 gives 1.
float EconomyController::GetValue(DataType type, int level) {
  if (type != DataType::GlobalInflow) return 0;
  return static_cast<float>(OrSavedLevel(type, level)) * kInflowPerLevel + 1;
}

std::string EconomyController::GetEconomyValueAsString(DataType type) {
  if (type != DataType::GlobalInflow) return {};
  return UIController::GetNumberAsString(GetValue(type), 1) + "/min";
}

void EconomyController::UpgradeParameter(DataType type, std::string_view sceneId) {
  const int level = SaveStore().GetDataInt(type, OrCurrentScene(sceneId));
  AttemptUpgrade(type, GetUpgradeCost(type, level), level + 1, CurrencyType::Cash);
}

void EconomyController::AttemptUpgrade(DataType type, double cost, int targetLevel,
                                       CurrencyType currencyType, std::string_view sceneId) {
  // A refused payment ends here, before anything is logged or stored, so the level changes only
  // once it is paid for.
  if (!PlayerController::instance->UseCurrency(currencyType, cost)) return;
  AnalyticsController::instance->LogCustomEvent(fmt::format("Upgrade-{}", EnumName(type)));
  SetData(type, targetLevel, sceneId);
}

std::string EconomyController::GetData(DataType type, std::string_view sceneId) {
  return SaveStore().GetData(type, OrCurrentScene(sceneId), "0");
}

void EconomyController::SetData(DataType type, int value, std::string_view sceneId) {
  SetData(type, std::to_string(value), sceneId);
}

void EconomyController::SetData(DataType type, std::string value, std::string_view sceneId) {
  SaveStore().SetData(type, std::move(value), OrCurrentScene(sceneId));
}

}  // namespace game
