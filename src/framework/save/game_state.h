#pragma once

#include <map>

#include "framework/player/player.h"
#include "framework/save/data_type.h"

namespace game {

template <class T>
using TextMap = std::map<std::string, T, std::less<>>;

/// The numbers that one object of a city keeps.
using UnitRecord = TextMap<double>;

/// All that the garage half of the game saves.
struct GameState {
  using DataType = game::DataType;

  /// The scope of values that belong to no city.
  static constexpr std::string_view GlobalData = "global";
  /// Where records from before there were scopes hold everything. No scene may have this name.
  static constexpr std::string_view kLegacyScope = "QTV_Tycoon1";

  static void SavedFields(auto& self, auto field) {
    field("initialized", self.initialized);
    field("player", self.player);
    field("compressedStatistics", self.compressedStatistics);
    field("data", self.data);
    field("unitData", self.unitData);
    field("currencies", self.currencies);
  }

  /// The text of a save file, and of its copy in the cloud.
  std::string ToText() const;
  /// Gives nothing for a text that is damaged or holds no record with a player.
  static std::optional<GameState> FromText(std::string_view text);

  /// Sets each balance that play cannot reach, one below zero, to zero; logs each and says whether
  /// there was one.
  bool MendBalances();

  /// A scope's balances by `CurrencyType`, all zero on first use.
  std::vector<double>& CheckCurrency(std::string_view level);

  bool operator==(const GameState&) const = default;

  bool initialized = false;
  Player player;
  std::string compressedStatistics;
  /// Texts by scope and key.
  TextMap<TextMap<std::string>> data;
  /// By the scene's name, "-" and the unit's id.
  TextMap<UnitRecord> unitData;
  TextMap<std::vector<double>> currencies;
};

}  // namespace game
