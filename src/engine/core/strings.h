#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers for keys, names and other texts of the program. Letter case and white space are ASCII's.
namespace engine {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace engine
