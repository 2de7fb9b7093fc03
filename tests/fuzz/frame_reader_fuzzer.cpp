#include "backend/game_server/game_operations.h"
#include "engine/core/log.h"
#include "net/wire/link_frames.h"
#include "net/wire/wire_error.h"

namespace {

void Answer(engine::ByteView document) {
  static const engine::VirtualClock clock;
  static backend::GameOperations operations(":memory:", clock);
  try {
    operations.Answer(engine::Json::FromBson(document), {}).ToBson();
  } catch (const engine::JsonError&) {
  }
}

}  // namespace

/// The first byte says in what pieces the rest, a stream of frames, arrives at the game server.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  engine::log::SetTerminalLevel(engine::log::Level::EngineError);
  const size_t pieceSize = data[0] + 1;
  net::FrameReader reader(net::ScrambleTable{});
  try {
    for (size_t at = 1; at < size; at += pieceSize) {
      reader.Feed({data + at, std::min(pieceSize, size - at)});
      while (const auto document = reader.Next()) Answer(*document);
    }
  } catch (const net::WireError&) {
  }
  return 0;
}
