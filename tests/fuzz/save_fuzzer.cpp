#include <cstdlib>

#include "framework/save/game_state.h"
#include "framework/save/migration_manager.h"

/// The text of SaveData.json, read as a start reads it, and written again as the next save does:
/// whatever loaded must load again once written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<game::GameState> state = game::GameState::FromText(text);
  if (!state) return 0;
  game::MigrationManager::Migrate(*state);
  if (!game::GameState::FromText(state->ToText())) std::abort();
  return 0;
}
