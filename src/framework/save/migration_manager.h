#pragma once

namespace game {

struct GameState;

namespace MigrationManager {

/// Brings a record of an older layout up to the current one.
void Migrate(GameState& record);

}  // namespace MigrationManager
}  // namespace game
