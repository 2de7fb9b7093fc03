#pragma once

#include <string>
#include <string_view>

#include "engine/input/key.h"

namespace engine {

/// One line of text with a caret, which is a byte offset that never splits a character.
class LineEditor {
 public:
  const std::string& Line() const { return line; }
  size_t Caret() const { return caret; }

  /// Leaves the caret at the end.
  void SetLine(std::string_view text);
  void SetCaret(size_t offset) { caret = std::min(offset, line.size()); }
  /// Drops control characters, and whatever would make the line longer than `limit` code points
  /// (0 for no limit).
  void Insert(std::string_view text, int limit);
  /// Moves the caret or deletes; other keys do nothing.
  void Press(Key key);

 private:
  size_t Before() const;
  size_t After() const;

  std::string line;
  size_t caret = 0;
};

}  // namespace engine
