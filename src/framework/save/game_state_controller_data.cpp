/*
 * Reads and writes single values of the record, which are stored as text under a scope and a key.
 * Typed readers fetch the text through `FindData` and parse it; typed writers format the value and
 * pass it to `SetData`. Writers change only the record in memory. Unit records bypass the scopes
 * and are looked up by id alone.
 */
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"

namespace game {
namespace {

// Gives a pointer into the map, or null when the key is absent. It holds only as long as the entry
// does.
template <class T>
const T* FindIn(const TextMap<T>& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

const std::string* FindIn(const GameState& state, std::string_view scope, std::string_view key) {
  const TextMap<std::string>* values = FindIn(state.data, scope);
  return values ? FindIn(*values, key) : nullptr;
}

// Keeps a missing value apart from an unreadable one. With a default of 5, no text gives 5, the
// text "12" read as an int gives 12, and a text that `parse` rejects throws instead of quietly
// becoming 5.
template <class T>
T ParseOr(const std::string* text, std::optional<T> (*parse)(std::string_view), T defaultValue,
          SaveKey key) {
  if (!text) return defaultValue;
  // Tests whether parsing succeeded, not the value, so a saved 0 or false is returned and does not
  // fall back to the default.
  if (const std::optional<T> value = parse(*text)) return *value;
  throw SaveFormatError(fmt::format("the saved {} is not of the right kind", key.text));
}

}  // namespace

const std::string* GameStateController::FindData(SaveKey key, std::string_view sceneId) const {
  // An empty scope is a caller's mistake; it is logged, and the read goes on in the current
  // level's scope.
  if (sceneId.empty()) {
    log::Error(
        "Data type context for {} is null. Set the data to be loaded explicititly based on Scene "
        "ID or GameState.GlobalData.",
        key.text);
    sceneId = GameController::instance->currentLevel;
  }
  // The scope's own value wins over the legacy one. The legacy value answers for any scope that
  // lacks the key, until a write to that scope hides it; the legacy entry itself stays as it was.
  if (const std::string* text = FindIn(gameState, sceneId, key.text)) return text;
  const std::string* legacy = FindIn(gameState, GameState::kLegacyScope, key.text);
  if (legacy) log::Warning("Using data from previous save");
  return legacy;
}

std::string GameStateController::GetData(SaveKey key, std::string_view sceneId,
                                         std::string_view defaultValue) const {
  const std::string* text = FindData(key, sceneId);
  return text ? *text : std::string(defaultValue);
}

bool GameStateController::GetDataBool(SaveKey key, std::string_view sceneId,
                                      bool defaultValue) const {
  return ParseOr(FindData(key, sceneId), engine::ParseBool, defaultValue, key);
}

int GameStateController::GetDataInt(SaveKey key, std::string_view sceneId, int defaultValue) const {
  return ParseOr(FindData(key, sceneId), engine::ParseInt, defaultValue, key);
}

std::int64_t GameStateController::GetDataLong(SaveKey key, std::string_view sceneId,
                                              std::int64_t defaultValue) const {
  return ParseOr(FindData(key, sceneId), engine::ParseInt64, defaultValue, key);
}

double GameStateController::GetDataDouble(SaveKey key, std::string_view sceneId,
                                          double defaultValue) const {
  return ParseOr(FindData(key, sceneId), engine::ParseDouble, defaultValue, key);
}

DateTime GameStateController::GetDataTime(SaveKey key, std::string_view sceneId) const {
  // An absent key reads as 0 ticks, which is the time that stands for never.
  return DateTime(GetDataLong(key, sceneId));
}

void GameStateController::SetData(SaveKey key, std::string value, std::string_view sceneId) {
  // Unlike the readers, writers do not fall back to the current level, so a value cannot land in a
  // scope that nobody named.
  if (sceneId.empty()) return;
  gameState.data[std::string(sceneId)][std::string(key.text)] = std::move(value);
}

void GameStateController::SetDataBool(SaveKey key, bool value, std::string_view sceneId) {
  SetData(key, ToText(value), sceneId);
}

void GameStateController::SetDataInt(SaveKey key, std::int64_t value, std::string_view sceneId) {
  SetData(key, ToText(value), sceneId);
}

void GameStateController::SetDataDouble(SaveKey key, double value, std::string_view sceneId) {
  SetData(key, ToExactText(value), sceneId);
}

void GameStateController::SetDataTime(SaveKey key, DateTime value, std::string_view sceneId) {
  // Stored as ticks, the form that `GetDataTime` reads back. They need the 64 bits that
  // `SetDataInt` takes.
  SetDataInt(key, value.Ticks(), sceneId);
}

std::optional<UnitRecord> GameStateController::GetUnitData(std::string_view id) const {
  const UnitRecord* record = FindIn(gameState.unitData, id);
  // The caller gets a copy; changes to it count only once they are handed to `SetUnitData`.
  return record ? std::optional(*record) : std::nullopt;
}

void GameStateController::SetUnitData(std::string id, UnitRecord record) {
  // Replaces the unit's whole record, so numbers missing from the new one are gone.
  gameState.unitData[std::move(id)] = std::move(record);
}

}  // namespace game
