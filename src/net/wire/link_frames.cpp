/*
 * Packs documents into scrambled frames with a length in front, and cuts them out of a byte stream
 * again. Writer and reader each advance a scrambler of their own, so both ends must pass every
 * byte through once and in order.
 */
#include "net/wire/link_frames.h"

#include "net/wire/wire_error.h"

namespace net {
namespace {

constexpr size_t kLengthBytes = 4;

}  // namespace

void Scrambler::Apply(std::span<std::uint8_t> bytes) {
  // The position runs on from call to call: with 263 entries, byte 263 of the stream meets entry 0
  // again.
  for (std::uint8_t& byte : bytes) byte ^= table[position++ % table.size()];
}

engine::Bytes FrameWriter::Frame(engine::ByteView document) {
  // Thrown before the scrambler moves, so a refused document leaves the stream in step.
  if (document.size() > kMaxDocumentBytes) throw WireError("A message is too long to send");
  engine::Bytes frame;
  frame.reserve(kLengthBytes + document.size());
  for (const int shift : {24, 16, 8, 0}) frame.push_back(document.size() >> shift);
  frame.insert(frame.end(), document.begin(), document.end());
  scrambler.Apply(frame);
  return frame;
}

void FrameReader::Feed(engine::ByteView bytes) {
  buffer.erase(buffer.begin(), buffer.begin() + std::exchange(consumed, 0));
  buffer.insert(buffer.end(), bytes.begin(), bytes.end());
  // Only the new bytes, as a second pass would scramble the older ones again.
  scrambler.Apply(std::span(buffer).last(bytes.size()));
}

bool FrameReader::HasLength() const { return buffer.size() - consumed >= kLengthBytes; }

std::optional<engine::Bytes> FrameReader::Next() {
  if (!HasLength()) return std::nullopt;
  const engine::ByteView frame = std::span(buffer).subspan(consumed);
  size_t length = 0;
  // The bytes 0, 0, 1, 2 give 258.
  for (const std::uint8_t byte : frame.first(kLengthBytes)) length = length << 8 | byte;
  if (length > largestDocument) throw WireError("A frame's length is negative or too great");
  // Nothing is consumed yet, so the next call reads the same length again.
  if (frame.size() < kLengthBytes + length) return std::nullopt;

  consumed += kLengthBytes + length;
  const engine::ByteView document = frame.subspan(kLengthBytes, length);
  return engine::Bytes(document.begin(), document.end());
}

}  // namespace net
