/*
 * Keeps one object's named numbers in memory and hands the whole record to UnitController on every
 * change. The level in the id keeps equal ids of different cities apart.
 */
#include "tycoon/level/unit.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "tycoon/level/unit_controller.h"

namespace game {

void Unit::Describe(Schema<Unit>& schema) { schema.Required("id", &Unit::id); }

void Unit::Initialize() {
  if (initialized) return;
  Load();
  initialized = true;
}

std::string Unit::GetId() const { return GameController::instance->currentLevel + '-' + id; }

// Does not load by itself: before Initialize, a saved key still yields the default.
double Unit::GetData(std::string_view key, double defaultValue) const {
  const auto entry = data.find(key);
  return entry == data.end() ? defaultValue : entry->second;
}

int Unit::GetDataInt(std::string_view key, int defaultValue) const {
  // The cast drops the fraction, so 2.9 becomes 2.
  return static_cast<int>(GetData(key, defaultValue));
}

void Unit::SetData(std::string_view key, double value) {
  // A write before the first load would replace the whole saved record with this one key.
  Initialize();
  data[std::string(key)] = value;
  Save();
}

void Unit::Load() {
  // Without a saved record `data` stays empty and reads give their defaults.
  if (std::optional<UnitRecord> saved = UnitController::GetUnitData(GetId())) {
    data = std::move(*saved);
  }
}

void Unit::Save() const { UnitController::SetUnitData(GetId(), data); }

}  // namespace game
