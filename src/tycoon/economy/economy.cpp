/*
 * Computes the garage's prices and incomes from levels. The formulas keep no state, but some are
 * scaled by remote settings, so equal levels can give other results once those change. Milestones
 * act through a factorial, which makes each one worth more than the last.
 */
#include "tycoon/economy/economy.h"

#include <cmath>
#include <cstdint>

#include "platform/services/remote_settings.h"

namespace game {
namespace {

float Tuning(std::string_view key, float builtIn) {
  return platform::RemoteSettings::Get().GetFloat(key, builtIn);
}

float MilestoneFactor(int milestone) { return static_cast<float>(Economy::Factorial(milestone)); }

}  // namespace

int Economy::Factorial(int number) {
  // Unsigned, so that a product too large for 32 bits wraps instead of being undefined behaviour.
  auto product = static_cast<std::uint32_t>(number);
  for (int factor = number - 1; factor >= 1; --factor) product *= factor;
  return static_cast<int>(product);
}

double Economy::GetProductValue(int milestone, int productLevel, float A, float B) {
  // At level 10 with A = 2 and B = 5 this is 25; milestone 3 multiplies it by 6 and the built-in
  // 0.8 brings it to 120.
  const float plainValue = static_cast<float>(productLevel) * A + B;
  return plainValue * MilestoneFactor(milestone) * Tuning("ProductValueMultiplier", 0.8f);
}

double Economy::GetProductValueUpgradeCost(float baseVal, int productLevel, float C) {
  double cost = baseVal;
  // Level 1 costs just `baseVal`. Each later level adds its own step to all earlier ones, so level
  // 3 adds the steps of 2 and 3.
  for (int level = 2; level <= productLevel; ++level) cost += std::exp(level * 0.065) * C;
  return cost;
}

double Economy::GetProductValueUpgradeCostForLevels(float baseVal, float C, int productLevelStart,
                                                    int productLevelEnd) {
  double total = 0;
  // The start level is left out: from 5 to 8 it adds the prices at 8, 7 and 6. Equal levels give
  // 0. Another order of adding could change the last digits.
  for (int level = productLevelEnd; level > productLevelStart; --level) {
    total += GetProductValueUpgradeCost(baseVal, level, C);
  }
  return total;
}

float Economy::GetCustomersServed(float baseValue, int /*employeeCount*/, int employeeLevel) {
  const double growth = Tuning("EmployeeSpeedExponential", 1.05f);
  // Growth compounds per level, and level 1 already has one step: a base of 10 gives 10.5, then
  // 11.025 at level 2.
  return static_cast<float>(std::pow(growth, employeeLevel) * baseValue);
}

double Economy::GetEmployeeLevelUpgradeCost(float D, int employeeLevel) {
  // Worked out in float before it widens to double. Each level costs about 1.8 times the one
  // before.
  const double exponent = static_cast<float>(employeeLevel) * 0.5878f;
  return std::exp(exponent) * D;
}

double Economy::GetEmployeeHireCost(float employeeHireCostBase, int employeeCount) {
  // The base itself is raised: 50 gives 50 with one employee and 2,500 with two.
  return std::pow(double{employeeHireCostBase}, employeeCount);
}

double Economy::GetMinionUpgradeCost(float minionUpgradeCostBase, int minionCount) {
  return GetEmployeeLevelUpgradeCost(minionUpgradeCostBase, minionCount);
}

double Economy::GetManagerCapacity(int milestone, int level) {
  // Half the factorial: milestone 3 gives 3, milestone 4 gives 12.
  const float factor = MilestoneFactor(milestone) * 0.5f;
  return std::exp(level * 0.0375) * 10 * factor * Tuning("ManagerCarryCapacityMultiplier", 0.5f);
}

double Economy::GetManagerUpgradeCost(int level) { return std::exp(level * 0.088) * 1.8f; }

// Ten times more per level: 10,000 at level 0 and 1,000,000 at level 2.
double Economy::GetTrackUpgradeCost(int level) { return std::pow(10.0, level) * 10'000; }

double Economy::GetCarStatUpgradeCost(float baseValue, int level) {
  return std::pow(2.0, level) * baseValue;
}

float Economy::GetDriverUpgradeCost(int driverLevel) {
  return static_cast<float>(driverLevel * 250);
}

float Economy::GetAutomaticRacingPointsPerMinute(int driverLevel) {
  const float perMinute = Tuning("DriverRPPerMin", 10);
  // Each driver level adds a tenth of the base rate: 10 per minute becomes 15 at level 5.
  return perMinute + static_cast<float>(driverLevel) * 0.1f * perMinute;
}

double Economy::GetOfflineProfits(double totalProfits, double timeOffline) {
  // Seconds become minutes, and a tenth of the profit is paid: an hour at 100 per minute earns
  // 600.
  return timeOffline / 60 * totalProfits * 0.1f;
}

}  // namespace game
