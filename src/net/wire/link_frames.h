#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "net/wire/link_secrets.h"

/// The frames of the game-server link: a big-endian 32-bit length and a BSON document, every byte
/// scrambled by its place in the stream.
namespace net {

inline constexpr size_t kMaxDocumentBytes = 4 << 20;

/// One direction of one connection. Scrambling again from the same place restores the bytes.
class Scrambler {
 public:
  explicit Scrambler(const ScrambleTable& table) : table(table) {}

  void Apply(std::span<std::uint8_t> bytes);

 private:
  ScrambleTable table;
  std::uint64_t position = 0;
};

class FrameWriter {
 public:
  explicit FrameWriter(const ScrambleTable& table) : scrambler(table) {}

  /// Throws `WireError` for a document that no reader would take.
  engine::Bytes Frame(engine::ByteView document);

 private:
  Scrambler scrambler;
};

/// Cuts a stream into documents, however it was cut on its way. It holds only what has arrived.
class FrameReader {
 public:
  explicit FrameReader(const ScrambleTable& table, size_t largestDocument = kMaxDocumentBytes)
      : scrambler(table), largestDocument(largestDocument) {}

  void Feed(engine::ByteView bytes);
  /// The next whole document. Throws `WireError` at a length that is negative or too great, after
  /// which the stream is of no use.
  std::optional<engine::Bytes> Next();
  /// Whether the length of the next document has arrived.
  bool HasLength() const;
  /// Whether some of a document that is not yet whole has arrived.
  bool HasPart() const { return buffer.size() > consumed; }

 private:
  Scrambler scrambler;
  size_t largestDocument;
  engine::Bytes buffer;
  size_t consumed = 0;
};

}  // namespace net
