/*
 * Turns raw numbers and names into the short texts that the interface shows. Percentages go
 * through the same formatter as plain amounts, so both round down and take a thousands suffix.
 * Input that has no sensible text, such as infinity or an unlisted rarity, comes back as a dash.
 */
#include <array>
#include <cmath>

#include "framework/text/script_localization.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// One for each power of a thousand.
constexpr std::array<std::string_view, 31> kSuffixes = {
    "",   "k",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
    "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

}  // namespace

// Rounds down, so an amount is not shown as larger than it is: 1234567 with two decimals is
// divided twice to 1.234567, scaled to 123.4567, floored to 123 and shown as "1.23M".
std::string UIController::GetNumberAsString(double number, int decimalPlaces) {
  if (!std::isfinite(number)) return "-";
  size_t thousands = 0;
  // The second condition keeps the index inside the table; past the last suffix the number itself
  // grows instead.
  for (; number >= 1000 && thousands + 1 < kSuffixes.size(); ++thousands) number /= 1000;
  const double scale = std::pow(10.0, decimalPlaces);
  return ToText(std::floor(number * scale) / scale).append(kSuffixes[thousands]);
}

std::string UIController::GetNumberAsPercentage(double number, int decimalPlaces) {
  return GetNumberAsString(number * 100, decimalPlaces) + "%";
}

// Shows at most the two largest units and drops the rest: 93784 seconds give "1d 2h".
std::string UIController::GetSecondsAsHMS(double seconds) {
  if (!std::isfinite(seconds)) return "-";
  if (seconds < 1) return "0s";
  // The remainder strips the larger unit first: for the minutes of 3725 seconds, 3725 mod 3600 is
  // 125, and 125 / 60 floors to 2.
  const auto whole = [seconds](double unit, double within) {
    return ToText(std::floor(std::fmod(seconds, within) / unit));
  };
  if (seconds >= kDay) {
    return fmt::format("{}d {}h", ToText(std::floor(seconds / kDay)), whole(kHour, kDay));
  }
  if (seconds >= kHour) return fmt::format("{}h {}m", whole(kHour, kDay), whole(kMinute, kHour));
  if (seconds >= kMinute) return fmt::format("{}m {}s", whole(kMinute, kHour), whole(1, kMinute));
  return whole(1, kMinute) + "s";
}

std::string UIController::GetLocalizedRarity(std::string_view rarity) {
  if (rarity == "common" || rarity == "Common") return ScriptLocalization::Rarity::Common();
  if (rarity == "rare" || rarity == "Rare") return ScriptLocalization::Rarity::Rare();
  if (rarity == "epic" || rarity == "Epic") return ScriptLocalization::Rarity::Epic();
  if (rarity == "legendary" || rarity == "Legendary")
    return ScriptLocalization::Rarity::Legendary();
  return "-";
}

}  // namespace game
