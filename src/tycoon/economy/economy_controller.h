#pragma once

#include <map>

#include "framework/controller.h"
#include "framework/player/currency.h"
#include "framework/save/data_type.h"

namespace game {

class LevelSettings;

/// Turns the loaded city into one figure, its profit per minute: what the open shops could sell, or
/// what the manager can carry, whichever is less. All that pays for a span of time starts from it.
class EconomyController : public Controller {
 public:
  static void Describe(Schema<EconomyController>& schema);

  void OnCreate() override;
  void Initialize() override;

  double CalculateTotalProfits();
  /// While a city's shops are still to be loaded, this is the figure that the city last had.
  double GetCurrentTotalProfits();
  /// The idle earnings of that many seconds.
  double GetOfflineProfits(double timeOffline);
  /// For whatever has changed a shop or the manager.
  void FireUpgradeEvent();

  // City-wide parameters. Level 0 stands for the saved level, and an empty scene for this one.

  static int GetEconomyLevel(DataType type);
  static double GetUpgradeCost(DataType type, int level = 0);
  static float GetValue(DataType type, int level = 0);
  static std::string GetEconomyValueAsString(DataType type);
  static void UpgradeParameter(DataType type, std::string_view sceneId = {});
  static void AttemptUpgrade(DataType type, double cost, int targetLevel, CurrencyType currencyType,
                             std::string_view sceneId = {});
  static std::string GetData(DataType type, std::string_view sceneId = {});
  static void SetData(DataType type, int value, std::string_view sceneId = {});
  static void SetData(DataType type, std::string value, std::string_view sceneId = {});

  static inline Ref<EconomyController> instance;
  static inline Event<> OnUpgradeEvent;

  bool limitedByManager = false;
  /// What the manager carries over what the shops sell; infinite while none is open.
  float economyBalance = 1;
  double currentTotalProfits = 0;

 private:
  double WeighDemandAgainstManager(const LevelSettings& city);
  double LastProfitsOfCity() const;

  /// The city that `currentTotalProfits` was worked out for.
  Ref<LevelSettings> countedFor;
  std::map<std::string, double, std::less<>> lastProfitsByCity;
};

}  // namespace game
