#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

/// Bytes as text and text as bytes. Each decoder gives nothing for input that is not of its form.
namespace platform {

/// The standard alphabet, with padding and without line breaks.
std::string ToBase64(engine::ByteView bytes);
std::optional<engine::Bytes> FromBase64(std::string_view text);

/// Two lower-case digits a byte; either case is read.
std::string ToHex(engine::ByteView bytes);
std::optional<engine::Bytes> FromHex(std::string_view text);

/// Little-endian, without a byte-order mark. What cannot be decoded becomes U+FFFD.
engine::Bytes ToUtf16(std::string_view utf8);
std::string FromUtf16(engine::ByteView bytes);

/// Makes a text safe as one path segment or query value of a URL. A space becomes "%20".
std::string PercentEncode(std::string_view text);

}  // namespace platform
