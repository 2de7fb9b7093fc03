/*
 * Pins the short text forms of amounts, percentages and durations, each of which drops what it
 * can't show instead of rounding up.
 */
#include <gtest/gtest.h>

#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

// 2.5005e93 is 2500.5 times 1e90, and with no suffix used beyond "az" the number in front just
// grows. Infinity and NaN become a dash.
TEST(FormattingTest, AmountsAreRoundedDownAndShortened) {
  const struct {
    double number;
    int decimals;
    const char* text;
  } cases[] = {
      {0, 1, "0"},       {0.5, 1, "0.5"},          {999.99, 1, "999.9"},  {1000, 1, "1k"},
      {1250, 1, "1.2k"}, {1500, 0, "1k"},          {1.2999e6, 1, "1.2M"}, {1.23456e8, 2, "123.45M"},
      {1e15, 1, "1aa"},  {2.5005e93, 0, "2500az"}, {INFINITY, 1, "-"},    {NAN, 1, "-"}};
  for (const auto& [number, decimals, text] : cases) {
    EXPECT_EQ(UIController::GetNumberAsString(number, decimals), text);
  }
  EXPECT_EQ(UIController::GetNumberAsPercentage(0.256), "25%");
  EXPECT_EQ(UIController::GetNumberAsPercentage(0.1234, 1), "12.3%");
}

// 191'000 seconds are 2 days and 18'200 seconds, which hold 5 whole hours; the remaining 200
// seconds are dropped.
TEST(FormattingTest, DurationsShowTheirTwoLargestUnits) {
  const std::pair<double, const char*> cases[] = {
      {-1, "0s"},        {0.4, "0s"},     {59.9, "59s"},    {60, "1m 0s"},
      {3599, "59m 59s"}, {3600, "1h 0m"}, {86400, "1d 0h"}, {191'000, "2d 5h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UIController::GetSecondsAsHMS(seconds), text);
}

}  // namespace
}  // namespace game
