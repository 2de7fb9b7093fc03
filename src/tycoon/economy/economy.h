#pragma once

namespace game {

/// The prices and incomes of the garage. A price is that of the step after the given level. Which
/// steps run in float and which in double is part of the balance: players see the results.
class Economy {
 public:
  /// 1 and less come back unchanged. 12 is the most that fits.
  static int Factorial(int number);

  static double GetProductValue(int milestone, int productLevel, float A, float B);
  static double GetProductValueUpgradeCost(float baseVal, int productLevel, float C);
  /// The sum of the prices at the levels after `productLevelStart`, up to `productLevelEnd`.
  static double GetProductValueUpgradeCostForLevels(float baseVal, float C, int productLevelStart,
                                                    int productLevelEnd);
  /// Per minute and desk, however many employees there are.
  static float GetCustomersServed(float baseValue, int employeeCount, int employeeLevel);
  static double GetEmployeeLevelUpgradeCost(float D, int employeeLevel);
  static double GetEmployeeHireCost(float employeeHireCostBase, int employeeCount);
  static double GetMinionUpgradeCost(float minionUpgradeCostBase, int minionCount);

  static double GetManagerCapacity(int milestone, int level);
  static double GetManagerUpgradeCost(int level);

  static double GetTrackUpgradeCost(int level);
  /// These three are in racing points.
  static double GetCarStatUpgradeCost(float baseValue, int level);
  static float GetDriverUpgradeCost(int driverLevel);
  static float GetAutomaticRacingPointsPerMinute(int driverLevel);

  /// From profits per minute and a time in seconds.
  static double GetOfflineProfits(double totalProfits, double timeOffline);
};

}  // namespace game
