/*
 * Reads and writes UTF-8 with utf8proc, which supplies the rules for validity, categories, case
 * and grapheme breaks. Functions on whole texts walk a byte offset forward through `DecodeNext`,
 * and whatever is written goes through `Encode`. Both put `kReplacement` in place of what is not a
 * character, so bad input never stops a walk.
 */
#include "engine/core/unicode.h"

#include <array>

#include <utf8proc.h>

#include "engine/core/bytes.h"

namespace engine::unicode {
namespace {

utf8proc_int32_t Code(char32_t character) { return static_cast<utf8proc_int32_t>(character); }

// Works because utf8proc numbers related categories in a row: LU to LO also takes in LL, LT and
// LM, and ZS to ZP takes in ZL.
bool IsInCategories(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
  const utf8proc_category_t category = utf8proc_category(Code(character));
  return category >= first && category <= last;
}

char32_t LowerCharacter(char32_t character) { return utf8proc_tolower(Code(character)); }

// Maps one character to one, though the number of bytes may change.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  for (size_t offset = 0; offset < text.size();) mapped += Encode(map(DecodeNext(text, offset)));
  return mapped;
}

}  // namespace

char32_t DecodeNext(std::string_view text, size_t& offset) {
  const ByteView rest = AsBytes(text.substr(offset));
  utf8proc_int32_t character = 0;
  const utf8proc_ssize_t length = utf8proc_iterate(rest.data(), std::ssize(rest), &character);
  // A bad byte still moves the offset by one, or the callers' loops would never end.
  offset += length > 0 ? length : 1;
  return length > 0 ? character : kReplacement;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += DecodeNext(text, offset);
  return characters;
}

std::string Encode(char32_t character) {
  // Surrogates and values above 0x10FFFF are replaced, so four bytes are enough.
  if (!utf8proc_codepoint_valid(Code(character))) character = kReplacement;
  std::array<utf8proc_uint8_t, 4> bytes{};
  const utf8proc_ssize_t length = utf8proc_encode_char(Code(character), bytes.data());
  return {bytes.begin(), bytes.begin() + length};
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += Encode(character);
  return text;
}

// A bad byte comes back as the three bytes of U+FFFD and so differs; a U+FFFD really in the text
// comes back unchanged and counts as valid.
bool IsValid(std::string_view text) { return Encode(Decode(text)) == text; }

size_t Length(std::string_view text) { return Decode(text).size(); }

// `offset` should be a boundary itself, because the break state starts afresh there. The state
// must last through the loop: whether two flag letters join depends on those before them.
size_t NextBoundary(std::string_view text, size_t offset) {
  if (offset >= text.size()) return text.size();
  utf8proc_int32_t state = 0;
  char32_t previous = DecodeNext(text, offset);
  while (offset < text.size()) {
    size_t after = offset;
    const char32_t next = DecodeNext(text, after);
    if (utf8proc_grapheme_break_stateful(Code(previous), Code(next), &state)) break;
    previous = next;
    offset = after;
  }
  return offset;
}

// Walks from the start, since breaks depend on what comes before, so the cost grows with `offset`.
// An offset inside a character gives that character's start.
size_t PreviousBoundary(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t previous = 0;
  for (size_t next = 0; next < offset; next = NextBoundary(text, next)) previous = next;
  return previous;
}

char32_t ToUpper(char32_t character) { return utf8proc_toupper(Code(character)); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, ToUpper); }
std::string ToLower(std::string_view text) { return MapCharacters(text, LowerCharacter); }

bool IsLetter(char32_t character) {
  return IsInCategories(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

bool IsDigit(char32_t character) {
  return utf8proc_category(Code(character)) == UTF8PROC_CATEGORY_ND;
}

bool IsLetterOrDigit(char32_t character) { return IsLetter(character) || IsDigit(character); }

bool IsWhiteSpace(char32_t character) {
  constexpr char32_t kNextLine = 0x85;
  // Tab to carriage return and U+0085 are in the control category, so the separator categories
  // alone would miss them.
  return (character >= '\t' && character <= '\r') || character == kNextLine ||
         IsInCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsControl(char32_t character) {
  return utf8proc_category(Code(character)) == UTF8PROC_CATEGORY_CC;
}

}  // namespace engine::unicode
