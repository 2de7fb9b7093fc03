/*
 * Packs text as Base64 over a length and a gzip stream, and checks both when unpacking.
 */
#include "framework/util/compress_data.h"

#include "platform/codec/encoding.h"
#include "platform/codec/gzip.h"

namespace game::CompressData {
namespace {

constexpr size_t kLengthBytes = 4;

}  // namespace

std::string CompressString(std::string_view text) {
  engine::Bytes block;
  // Lowest byte first: a length of 300 is stored as 44, 1, 0, 0.
  for (size_t i = 0; i < kLengthBytes; ++i) block.push_back(text.size() >> (8 * i) & 0xFF);
  std::ranges::copy(platform::Gzip(engine::AsBytes(text)), std::back_inserter(block));
  return platform::ToBase64(block);
}

std::optional<std::string> DecompressString(std::string_view compressedText) {
  const std::optional<engine::Bytes> block = platform::FromBase64(compressedText);
  // Also guards the reads below, which need all four length bytes.
  if (!block || block->size() < kLengthBytes) return std::nullopt;
  size_t length = 0;
  // Widened before the shift, which would otherwise be done in `int`.
  for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{(*block)[i]} << (8 * i);

  const auto text = platform::Gunzip(engine::ByteView(*block).subspan(kLengthBytes));
  if (!text || text->size() != length) return std::nullopt;
  return std::string(engine::AsText(*text));
}

}  // namespace game::CompressData
