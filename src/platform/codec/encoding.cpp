/*
 * Converts bytes to and from Base64, hex and UTF-16, and escapes text for URLs. The Base64 pair
 * passes its bits through a small accumulator, six on the text side and eight on the byte side.
 * UTF-16 goes by way of whole code points, with helpers that consume a byte view from the front.
 */
#include "platform/codec/encoding.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/unicode.h"

namespace platform {
namespace {

using engine::Bytes;
using engine::ByteView;

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kSafeInUrls =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kFirstPairedCharacter = 0x10000;

// A surrogate carries its data in the low ten bits, so clearing them leaves the range's first
// value: 0xD83D becomes 0xD800.
bool IsHighSurrogate(char32_t unit) { return (unit & ~kSurrogateMask) == kFirstHighSurrogate; }
bool IsLowSurrogate(char32_t unit) { return (unit & ~kSurrogateMask) == kFirstLowSurrogate; }

void AppendUnit(Bytes& bytes, char32_t unit) {
  bytes.push_back(static_cast<std::uint8_t>(unit));
  bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
}

char32_t PeekUnit(ByteView bytes) {
  return bytes.size() < 2 ? engine::unicode::kReplacement : bytes[0] | bytes[1] << 8;
}

char32_t TakeUnit(ByteView& bytes) {
  const char32_t unit = PeekUnit(bytes);
  // Takes a lone last byte too, or the loop in FromUtf16 would never end.
  bytes = bytes.subspan(std::min<size_t>(2, bytes.size()));
  return unit;
}

char32_t TakeCharacter(ByteView& bytes) {
  const char32_t unit = TakeUnit(bytes);
  // The second unit is only peeked at, so after an unpaired high surrogate it is still read as a
  // character of its own.
  if (IsHighSurrogate(unit) && IsLowSurrogate(PeekUnit(bytes))) {
    // 0xD83D and 0xDE00 give 0x3D << 10 | 0x200, which is 0xF600, and so U+1F600.
    return kFirstPairedCharacter +
           ((unit & kSurrogateMask) << 10 | (TakeUnit(bytes) & kSurrogateMask));
  }
  return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? engine::unicode::kReplacement : unit;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
      text += kBase64Digits[bits >> (bitCount - 6) & 63];
    }
  }
  // Fills the last digit with zero bits: the single byte 0x4D gives "T", then its two leftover
  // bits give "Q", padded to "TQ==".
  if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // Removes at most two signs from the end. One left anywhere else fails the alphabet lookup
  // below.
  text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);
  Bytes bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char digit : text) {
    const size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    bitCount += 6;
    // Lowers the count first, then shifts by what remains: of 12 bits held, the upper 8 go out and
    // 4 stay.
    if (bitCount >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (bitCount -= 8)));
  }
  return bytes;
}

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::optional<Bytes> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // Parsing stops at the first character that is no hex digit, so "4g" ends one short and is
    // refused.
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
  }
  return bytes;
}

Bytes ToUtf16(std::string_view utf8) {
  Bytes bytes;
  for (const char32_t character : engine::unicode::Decode(utf8)) {
    if (character < kFirstPairedCharacter) {
      AppendUnit(bytes, character);
    } else {
      AppendUnit(bytes, kFirstHighSurrogate + ((character - kFirstPairedCharacter) >> 10));
      // No subtraction is needed here, as 0x10000 has none of the low ten bits set.
      AppendUnit(bytes, kFirstLowSurrogate + (character & kSurrogateMask));
    }
  }
  return bytes;
}

std::string FromUtf16(ByteView bytes) {
  std::u32string characters;
  while (!bytes.empty()) characters += TakeCharacter(bytes);
  return engine::unicode::Encode(characters);
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char byte : text) {
    if (kSafeInUrls.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // Works byte by byte, so "é" becomes "%C3%A9". Without the cast, a signed char could print
      // as a negative number.
      encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(byte));
    }
  }
  return encoded;
}

}  // namespace platform
