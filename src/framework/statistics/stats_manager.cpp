/*
 * Routes the game's statistic updates to the entries of `playerStats` and turns that tree into
 * packed text and back. `Initialize` has to run first, because updates are dropped until it has.
 * The public update overloads turn their enum values into names and meet in `Update`, which builds
 * a key and looks the entry up.
 */
#include "framework/statistics/stats_manager.h"

#include "framework/controller.h"
#include "framework/util/compress_data.h"
#include "tycoon/level/level_settings.h"

namespace game {
namespace {

constexpr std::string_view kNone = "None";

}  // namespace

void StatsManager::OnCreate() { BecomeInstance(*this, instance); }

void StatsManager::Initialize(std::string_view compressedStatistics) {
  // Set before the load, so updates are taken even after a damaged save.
  initialized = true;
  try {
    playerStats.Load(DecompressStatisticsJson(compressedStatistics));
  } catch (const engine::JsonError& error) {
    log::Error("The saved statistics are damaged and start afresh: {}", error.what());
    playerStats.Load(nullptr);
  }
}

Json StatsManager::DecompressStatisticsJson(std::string_view text) {
  // No saved text is a new game rather than an error: null makes `Load` reset the values.
  if (text.empty()) return nullptr;
  const std::optional<std::string> json = CompressData::DecompressString(text);
  if (!json) throw engine::JsonError("they cannot be unpacked");
  return json->empty() ? nullptr : Json::Parse(*json);
}

std::string StatsManager::CompressStatisticsJson() const {
  return CompressData::CompressString(playerStats.ToJson().Dump());
}

void StatsManager::UpdateStat(StatId statId, LevelStatSubStatId levelId, const Stat& update) {
  Update(EnumName(statId), EnumName(levelId), update);
}

void StatsManager::UpdateStat(StatId statId, CarStatSubStatId carId, const Stat& update) {
  Update(EnumName(statId), EnumName(carId), update);
}

void StatsManager::UpdateCurrentLevelStat(LevelStatSubStatId levelId, const Stat& update) {
  if (LevelSettings::instance) UpdateStat(LevelSettings::instance->levelStatId, levelId, update);
}

void StatsManager::Update(std::string_view statId, std::string_view subId, const Stat& update) {
  if (!initialized) return;
  const bool isNamedAlready = update.id == subId || update.id == statId;
  // An id that repeats the category or group adds no third part: "A", "B" and id "B" give "A-B",
  // id "C" gives "A-B-C".
  const std::string key = GenerateDictionaryKey(statId, subId, isNamedAlready ? kNone : update.id);
  if (Stat* stat = playerStats.Find(key)) stat->UpdateStat(update);
}

std::string StatsManager::GenerateDictionaryKey(std::string_view catId, std::string_view levelId,
                                                std::string_view statId) {
  std::string key(catId);
  // The category is written in any case; only these two parts can be left out.
  for (const std::string_view name : {levelId, statId}) {
    if (name != kNone) key.append(1, Statistics::IdSeparator).append(name);
  }
  return key;
}

}  // namespace game
