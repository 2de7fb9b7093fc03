#include "engine/core/log.h"
#include "framework/statistics/stats_manager.h"
#include "platform/codec/encoding.h"
#include "support/test_world.h"

namespace {

/// Reads the save's statistics as a start does.
void LoadStatistics(std::string_view compressedText) {
  static test::TestWorld world;
  static const engine::Ref<game::StatsManager> statistics = [] {
    engine::log::SetTerminalLevel(engine::log::Level::EngineError);
    return world.Spawn<game::StatsManager>();
  }();
  statistics->Initialize(compressedText);
}

}  // namespace

/// The bytes behind the Base64 of a compressed text, so that the fuzzer may reach the stream; and
/// the same bytes taken as the text itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const engine::ByteView block(data, size);
  LoadStatistics(platform::ToBase64(block));
  LoadStatistics(engine::AsText(block));
  return 0;
}
