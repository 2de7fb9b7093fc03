#include "backend/accounts/raw_member.h"

namespace backend {
namespace {

/// The place of the quote that closes the string opened at `open`.
size_t EndOfString(std::string_view text, size_t open) {
  size_t at = open + 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return at;
}

}  // namespace

std::string_view RawMember(std::string_view document, std::string_view key) {
  // Just within the document, the last string before a bracket is that bracket's key.
  std::string_view lastKey;
  size_t start = 0;
  int depth = 0;
  for (size_t at = 0; at < document.size(); ++at) {
    const char letter = document[at];
    if (letter == '"') {
      const size_t end = EndOfString(document, at);
      if (depth == 1) lastKey = document.substr(at + 1, end - at - 1);
      at = end;
    } else if (letter == '{' || letter == '[') {
      if (++depth == 2) start = at;
    } else if ((letter == '}' || letter == ']') && --depth == 1 && lastKey == key) {
      return document.substr(start, at - start + 1);
    }
  }
  return {};
}

}  // namespace backend
