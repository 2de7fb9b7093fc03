/*
 * Upgrades a loaded record in place, one version at a time. Each step stamps the version it
 * reaches, which lets the next one run and keeps it from running twice.
 */
#include "framework/save/migration_manager.h"

#include "framework/save/game_state.h"

namespace game::MigrationManager {
namespace {

constexpr const char* kGiftCustomization = "Epic-galactic";
constexpr int kGiftCopies = 2;

void MigrateToVersion1(GameState& record) {
  record.compressedStatistics.clear();
  record.player.dataVersionNumber = 1;
}

void MigrateToVersion2(GameState& record) {
  std::vector<CarCustomizationData>& owned = record.player.carCustomizations;
  const auto gift = std::ranges::find(owned, kGiftCustomization, &CarCustomizationData::id);
  if (gift != owned.end()) {
    // Adds to what is owned: a player with 1 copy ends with 3.
    gift->amount += kGiftCopies;
  } else {
    owned.push_back({.id = kGiftCustomization, .carId = Player::kFirstCar, .amount = kGiftCopies});
  }
  record.player.dataVersionNumber = 2;
}

}  // namespace

void Migrate(GameState& record) {
  // The order matters: a record at 0 goes to 1 and then 2 in one call, one at 1 takes only the
  // second step, and one at 2 is left alone.
  if (record.player.dataVersionNumber <= 0) MigrateToVersion1(record);
  if (record.player.dataVersionNumber <= 1) MigrateToVersion2(record);
}

}  // namespace game::MigrationManager
