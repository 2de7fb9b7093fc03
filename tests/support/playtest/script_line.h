#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace test {

/// The words of one line of a script, to be taken by the command that it names. A word in double
/// quotes may hold spaces and the escapes \", \\ and \n; a # at the start of a word begins a
/// comment. Everything here throws `PlaytestError` when the line does not hold what is asked for.
class ScriptLine {
 public:
  struct Word {
    std::string text;
    bool isQuoted = false;
  };

  explicit ScriptLine(std::string_view line);

  bool IsEmpty() const { return words.empty(); }
  /// `what` names the argument in the error for a missing one.
  Word Take(std::string_view what);
  double TakeNumber(std::string_view what);
  /// Takes a last word that is a number and not the only word.
  std::optional<double> TakeTrailingNumber();
  /// One quoted word, or all the words joined by spaces.
  Word TakeRest(std::string_view what);
  void RequireEnd() const;

 private:
  std::deque<Word> words;
};

}  // namespace test
