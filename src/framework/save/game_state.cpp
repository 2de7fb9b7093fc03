/*
 * Turns the saved record into text and back, and keeps its balances usable. Reading pads each
 * scope's balances to a minimum length, so that a record with fewer currencies still has a slot
 * for the later ones.
 */
#include "framework/save/game_state.h"

#include "framework/player/currency.h"
#include "framework/util/saved_json.h"

namespace game {
namespace {

constexpr const char* kRecordKey = "gameState";
constexpr size_t kBalancesPerScope = 6;

// Only ever lengthens: 4 saved balances become 6 with two zeros at the end, while 8 stay 8 and
// lose nothing.
void Pad(std::vector<double>& balances) {
  balances.resize(std::max(balances.size(), kBalancesPerScope));
}

}  // namespace

std::string GameState::ToText() const {
  Json file;
  file.Set(kRecordKey, saved_json::Write(*this));
  return file.Dump();
}

std::optional<GameState> GameState::FromText(std::string_view text) {
  try {
    const Json file = Json::Parse(text);
    // Without this test, valid JSON of another shape would pass for a save.
    if (!file[kRecordKey]["player"].IsObject()) return std::nullopt;
    GameState state;
    saved_json::Read(file[kRecordKey], state);
    for (auto& [scope, balances] : state.currencies) Pad(balances);
    return state;
  } catch (const engine::JsonError&) {
    // The parser's message quotes the text, which holds the player's access token.
    return std::nullopt;
  }
}

bool GameState::MendBalances() {
  bool mended = false;
  for (auto& [scope, balances] : currencies) {
    for (size_t type = 0; type < balances.size(); ++type) {
      // A balance that is not a number fails this comparison too, so it is also set to zero.
      if (balances[type] >= 0) continue;
      // A saved list can be longer than the enum; such a slot is logged by its index.
      const std::string name = type < EnumValues<CurrencyType>().size()
                                   ? std::string(EnumName(static_cast<CurrencyType>(type)))
                                   : std::to_string(type);
      log::Error("The saved {} of {} was {}; it is 0 now.", name, scope,
                 ToExactText(balances[type]));
      balances[type] = 0;
      mended = true;
    }
  }
  return mended;
}

std::vector<double>& GameState::CheckCurrency(std::string_view level) {
  auto found = currencies.find(level);
  if (found == currencies.end()) found = currencies.emplace(level, kBalancesPerScope).first;
  return found->second;
}

}  // namespace game
