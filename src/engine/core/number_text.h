#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text and back, the same in every locale. Rounding is half to even. Values that are
/// not finite are "Infinity", "-Infinity" and "NaN".
namespace engine {

/// For showing: a float to 7 significant digits, a double to 15. "0.1", "1234567", "1.5E+20".
std::string ToText(float number);
std::string ToText(double number);
template <std::integral T>
std::string ToText(T number) {
  return std::to_string(number);
}
/// "True" or "False".
std::string ToText(bool flag);
std::string ToText(const void*) = delete;

/// For saving: the fewest digits that read back as the same number.
std::string ToExactText(float number);
std::string ToExactText(double number);

/// By a pattern: "N0" and "N2" group the thousands ("1,234"); "0.00" and "00" give the decimals
/// and the least digits before the point. Text around the zeros is kept, as in "0.00s".
std::string FormatNumber(double number, std::string_view pattern);

/// Each accepts a sign and surrounding white space, and gives nothing for any other text or a
/// number out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
