#pragma once

#include <string>
#include <string_view>

/// UTF-8 text. Every function accepts invalid bytes, and reads each as U+FFFD.
namespace engine::unicode {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t DecodeNext(std::string_view text, size_t& offset);
std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);

bool IsValid(std::string_view text);
/// The number of code points.
size_t Length(std::string_view text);

/// The byte offsets at which the next and the previous character begin, as a reader counts them: a
/// letter with its accents, or a joined emoji, is one.
size_t NextBoundary(std::string_view text, size_t offset);
size_t PreviousBoundary(std::string_view text, size_t offset);

char32_t ToUpper(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);

}  // namespace engine::unicode
