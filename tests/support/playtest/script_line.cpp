/*
 * Splits a script line into words on construction and hands them out from front to back. Each Take
 * removes what it returns, so a command must take its arguments in order. TakeTrailingNumber has
 * to come before TakeRest, which uses up the whole line.
 */
#include "support/playtest/script_line.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "support/playtest/playtest_error.h"

namespace test {
namespace {

std::string TakeQuoted(std::string_view& line) {
  std::string text;
  // Starts past the opening quote, which the caller has already seen.
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return text;
    }
    const bool isEscape = line[i] == '\\' && i + 1 < line.size();
    if (isEscape) ++i;
    // Only n has a special meaning after a backslash; any other character stands for itself, so an
    // escaped quote does not end the word.
    text += isEscape && line[i] == 'n' ? '\n' : line[i];
  }
  throw PlaytestError("the closing quote is missing");
}

std::string TakeBare(std::string_view& line) {
  const std::string_view word = line.substr(0, line.find_first_of(" \t"));
  line.remove_prefix(word.size());
  return std::string(word);
}

// A quoted "5" stays text, and infinities and NaN are refused.
std::optional<double> NumberIn(const ScriptLine::Word& word) {
  const std::optional<double> number = engine::ParseDouble(word.text);
  return !word.isQuoted && number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view line) {
  // Needs no space after a closing quote: "a"b gives two words.
  for (line = engine::Trim(line); !line.empty() && line[0] != '#'; line = engine::Trim(line)) {
    const bool isQuoted = line[0] == '"';
    words.push_back({isQuoted ? TakeQuoted(line) : TakeBare(line), isQuoted});
  }
}

ScriptLine::Word ScriptLine::Take(std::string_view what) {
  if (words.empty()) throw PlaytestError(fmt::format("{} is missing", what));
  Word word = std::move(words.front());
  words.pop_front();
  return word;
}

double ScriptLine::TakeNumber(std::string_view what) {
  const Word word = Take(what);
  if (const auto number = NumberIn(word)) return *number;
  throw PlaytestError(fmt::format("{} must be a number, not \"{}\"", what, word.text));
}

std::optional<double> ScriptLine::TakeTrailingNumber() {
  // "boost 5" yields 5 and leaves "boost", while a lone "5" stays as the word.
  const std::optional<double> number = words.size() > 1 ? NumberIn(words.back()) : std::nullopt;
  if (number) words.pop_back();
  return number;
}

ScriptLine::Word ScriptLine::TakeRest(std::string_view what) {
  // Bare words are joined by one space each, however they were spaced. A quoted first word stands
  // alone, and anything after it fails in RequireEnd.
  Word rest = Take(what);
  while (!rest.isQuoted && !IsEmpty()) rest.text += ' ' + Take(what).text;
  RequireEnd();
  return rest;
}

void ScriptLine::RequireEnd() const {
  if (!IsEmpty()) throw PlaytestError(fmt::format("\"{}\" is one word too many", words[0].text));
}

}  // namespace test
