/*
 * Text helpers that build new strings, except `Trim`, whose result is a view into its argument and
 * must not outlive it.
 */
#include "engine/core/strings.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

// Bytes outside A to Z pass through, so UTF-8 sequences survive.
char LowerAscii(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  // Text of nothing but white space stops here, because `substr` throws on `npos`.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    // "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
    text.remove_prefix(end + 1);
  }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Inserted text is not searched again: "aaa" with "aa"
  // turned into "a" gives "aa".
  while (!from.empty()) {
    const size_t match = text.find(from);
    if (match == std::string_view::npos) break;
    result.append(text.substr(0, match)).append(to);
    text.remove_prefix(match + from.size());
  }
  return result.append(text);
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), LowerAscii);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

}  // namespace engine
