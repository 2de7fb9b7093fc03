/*
 * Picks the entry class by the stored type name, creates an empty object of it and lets that
 * object load its own fields.
 */
#include "online/items/item_converter.h"

#include "online/battle_pass/battle_pass.h"
#include "online/items/vehicle_status.h"
#include "online/quests/quest_token.h"

namespace game::ItemConverter {
namespace {

// Tries the classes in order and stops at the first match; null when none has that name.
template <class... Tokens>
std::unique_ptr<IItem> CreateOneOf(const Json& typeName) {
  std::unique_ptr<IItem> token;
  ((typeName == Tokens::kSerializedType && (token = std::make_unique<Tokens>())) || ...);
  return token;
}

}  // namespace

std::unique_ptr<IItem> ReadJson(const Json& stored) {
  const Json& typeName = stored["SerializedType"];
  // A new entry class must be listed here, or its stored entries are dropped on loading.
  auto token = CreateOneOf<ItemToken, QuestToken, VehicleStatus, BattlePassItemToken>(typeName);
  if (!token) log::Error("An inventory entry of the unknown type {} is dropped.", typeName.Dump());
  return token && token->Load(stored) ? std::move(token) : nullptr;
}

}  // namespace game::ItemConverter
