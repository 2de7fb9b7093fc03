#include "accounts/profile/player_public_data.h"

#include "accounts/profile/player_profile.h"

namespace game {

std::string PlayerPublicData::CreateAndSerialize() {
  return saved_json::Write(PlayerPublicData{PlayerProfile::local().currentAvatarId}).Dump();
}

std::optional<PlayerPublicData> PlayerPublicData::Create(std::string_view jsonString) {
  try {
    PlayerPublicData data;
    saved_json::ReadFields(Json::Parse(jsonString), data, saved_json::BadField::Fails);
    return data;
  } catch (const engine::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace game
