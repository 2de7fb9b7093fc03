#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The short printable form in which long texts are saved: Base64 of the text's length (32 bits,
/// little-endian) followed by its gzip stream.
namespace game::CompressData {

std::string CompressString(std::string_view text);

/// Gives nothing for a damaged text.
std::optional<std::string> DecompressString(std::string_view compressedText);

}  // namespace game::CompressData
