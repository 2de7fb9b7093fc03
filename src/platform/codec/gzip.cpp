/*
 * Packs and unpacks gzip streams in memory with zlib. Gzip writes into one buffer sized
 * beforehand, while Gunzip grows its result chunk by chunk up to a limit.
 */
#include "platform/codec/gzip.h"

#include <array>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace platform {
namespace {

/// The largest window, plus zlib's flag for a gzip header and trailer.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamEnder = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(engine::ByteView input) {
  return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

}  // namespace

engine::Bytes Gzip(engine::ByteView bytes) {
  z_stream zlib = StreamOver(bytes);
  if (deflateInit2(&zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // Frees zlib's state on every way out from here. That state points back at the z_stream, which
  // must therefore stay where it is.
  const StreamEnder ender(&zlib, deflateEnd);

  // deflateBound allows for the worst case, so a single call with Z_FINISH completes the stream.
  engine::Bytes stream(deflateBound(&zlib, bytes.size()));
  zlib.next_out = stream.data();
  zlib.avail_out = static_cast<uInt>(stream.size());
  deflate(&zlib, Z_FINISH);
  stream.resize(zlib.total_out);
  return stream;
}

std::optional<engine::Bytes> Gunzip(engine::ByteView stream, size_t maxSize) {
  z_stream zlib = StreamOver(stream);
  if (inflateInit2(&zlib, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  const StreamEnder ender(&zlib, inflateEnd);

  engine::Bytes bytes;
  std::array<std::uint8_t, 16384> chunk;
  int status = Z_OK;
  // Input that stops early ends the loop with Z_BUF_ERROR, not Z_STREAM_END, and so gives nothing.
  while (status == Z_OK) {
    zlib.next_out = chunk.data();
    zlib.avail_out = chunk.size();
    status = inflate(&zlib, Z_NO_FLUSH);
    // Checked before the chunk is appended, so the result never grows past the limit.
    if (zlib.total_out > maxSize) return std::nullopt;
    bytes.insert(bytes.end(), chunk.data(), zlib.next_out);
  }
  if (status != Z_STREAM_END) return std::nullopt;
  return bytes;
}

}  // namespace platform
