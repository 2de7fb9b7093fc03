/*
 * Edits a UTF-8 line around a byte caret, with Before and After giving both the arrow keys and the
 * deletions their step, so that a deletion removes just what the caret would have crossed.
 */
#include "engine/ui/controls/line_editor.h"

#include "engine/core/unicode.h"

namespace engine {

void LineEditor::SetLine(std::string_view text) {
  line = text;
  caret = line.size();
}

void LineEditor::Insert(std::string_view text, int limit) {
  for (const char32_t character : unicode::Decode(text)) {
    // Checked for each character, so that a long insertion fills the line and loses its tail: with
    // a limit of 5 and 3 present, "abcd" adds "ab".
    if (limit > 0 && std::cmp_greater_equal(unicode::Length(line), limit)) return;
    if (unicode::IsControl(character)) continue;
    const std::string bytes = unicode::Encode(character);
    line.insert(caret, bytes);
    caret += bytes.size();
  }
}

void LineEditor::Press(Key key) {
  switch (key) {
    case Key::Left:
      caret = Before();
      break;
    case Key::Right:
      caret = After();
      break;
    case Key::Home:
      caret = 0;
      break;
    case Key::End:
      caret = line.size();
      break;
    case Key::Delete:
      line.erase(caret, After() - caret);
      break;
    case Key::Backspace: {
      // Moves the caret back and keeps its old place as the end of the erasure; at the start both
      // are 0 and nothing goes.
      const size_t end = std::exchange(caret, Before());
      line.erase(caret, end - caret);
      break;
    }
    default:
      break;
  }
}

size_t LineEditor::Before() const { return caret > 0 ? unicode::PreviousBoundary(line, caret) : 0; }

size_t LineEditor::After() const {
  return caret < line.size() ? unicode::NextBoundary(line, caret) : caret;
}

}  // namespace engine
