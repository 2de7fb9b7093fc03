/*
 * Converts numbers to text for display, for saving or by a pattern, and parses them back.
 * Formatting goes through fmt and parsing through `std::from_chars`, neither of which consults the
 * locale here. Values that are not finite are caught before fmt sees them, so their spelling is
 * the same on every path.
 */
#include "engine/core/number_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

std::string NonFiniteText(double number) {
  if (std::isnan(number)) return "NaN";
  return number > 0 ? "Infinity" : "-Infinity";
}

std::string Significant(double number, int digits) {
  if (!std::isfinite(number)) return NonFiniteText(number);
  // The zero test also turns -0 into "0". Seven digits hide the float's error: 0.1f is
  // 0.10000000149 as a double but shows as "0.1".
  return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

// A template so that a float is not widened first: 0.1f gives "0.1", where the same value as a
// double would need "0.10000000149011612".
template <class T>
std::string Exact(T number) {
  if (!std::isfinite(number)) return NonFiniteText(number);
  return ReplaceAll(fmt::format("{}", number), "e", "E");
}

struct Layout {
  size_t wholeDigits = 1;
  size_t decimals = 0;
  bool isGrouped = false;
};

std::string Fixed(double number, Layout layout) {
  if (!std::isfinite(number)) return NonFiniteText(number);
  // Formatted without its sign, so padding and grouping count digits only. The minus is added
  // last, and not to a value that rounded to zero: -0.001 with two decimals is "0.00".
  std::string text = fmt::format("{:.{}f}", std::abs(number), layout.decimals);
  const bool isZero = text.find_first_not_of("0.") == std::string::npos;
  // The number of digits before the point. Grouping steps back from it by threes: for 1234567 it
  // goes from 7 to 4 to 1, giving "1,234,567".
  size_t point = std::min(text.find('.'), text.size());
  if (point < layout.wholeDigits) text.insert(0, layout.wholeDigits - point, '0');
  while (layout.isGrouped && point > 3) text.insert(point -= 3, ",");
  return number < 0 && !isZero ? "-" + text : text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes no plus sign, so one is removed. "+-5" keeps its plus and fails, instead of
  // being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up, so "12abc" gives nothing, and neither does "1.5" as an
  // integer.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string ToText(float number) { return Significant(number, 7); }

std::string ToText(double number) { return Significant(number, 15); }

std::string ToText(bool flag) { return flag ? "True" : "False"; }

std::string ToExactText(float number) { return Exact(number); }

std::string ToExactText(double number) { return Exact(number); }

std::string FormatNumber(double number, std::string_view pattern) {
  if (pattern.size() == 2 && pattern[0] == 'N' && pattern[1] >= '0' && pattern[1] <= '9') {
    return Fixed(number, {.decimals = static_cast<size_t>(pattern[1] - '0'), .isGrouped = true});
  }
  const size_t first = pattern.find('0');
  if (first == std::string_view::npos) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number pattern", pattern));
  }
  // The number's shape runs from the first zero to the last, and the rest is kept as text. "0.00s"
  // has one whole digit and two decimals, so 3.14159 gives "3.14s"; "00" turns 7 into "07".
  const size_t end = pattern.rfind('0') + 1;
  const size_t point = std::min(pattern.find('.', first), end);
  const Layout layout{.wholeDigits = point - first, .decimals = point < end ? end - point - 1 : 0};
  return fmt::format("{}{}{}", pattern.substr(0, first), Fixed(number, layout),
                     pattern.substr(end));
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

}  // namespace engine
