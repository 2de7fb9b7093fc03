#include "accounts/profile/player_profile.h"

#include "accounts/events/race_event_definition.h"
#include "framework/assets/asset_collection.h"
#include "framework/player/player_controller.h"
#include "net/link/server_api.h"
#include "net/session/network.h"
#include "net/wire/public_player_key.h"
#include "online/battle_pass/battle_pass.h"
#include "online/game_info.h"
#include "online/items/vehicle_definition.h"
#include "online/items/vehicle_status.h"
#include "online/quests/daily_quest.h"
#include "platform/crypto/crypto.h"
#include "platform/device_info.h"

namespace game {
namespace {

constexpr std::string_view kInventory = "Inventory";

/// Other players see this name on the boards and over the car, so new players are not all alike.
/// It is drawn from a hash of the id, which it does not give away.
std::string NewPlayerName(std::string_view playerId) {
  const engine::Bytes hash = platform::Sha256(engine::AsBytes(playerId));
  constexpr int kNumbers = 10000;
  return fmt::format("Driver {:04}", (hash[0] << 8 | hash[1]) % kNumbers);
}

/// A player has one name: a new profile takes the racing name that the garage already gave the
/// player, and only a game with no garage of its own draws one.
std::string FirstName(std::string_view playerId) {
  if (PlayerController::instance) {
    const std::string& nick = PlayerController::instance->GetPlayer().GetNick();
    if (!nick.empty()) return nick;
  }
  return NewPlayerName(playerId);
}

/// Puts a member in its place in the stored order, right after another.
void SetAfter(Json& object, std::string_view previous, std::string_view key, Json value) {
  Json::Members& members = object.AsObject();
  const auto after = std::ranges::find(members, previous, &engine::JsonMember::key);
  members.insert(after == members.end() ? after : after + 1, {std::string(key), std::move(value)});
}

}  // namespace

PlayerProfile& PlayerProfile::local() {
  if (!IsLocalLoaded()) Load();
  if (!IsLocalLoaded()) throw std::logic_error("the local profile has not arrived yet");
  return **localProfile;
}

void PlayerProfile::Rename(std::string name) {
  PlayerProfile& profile = local();
  profile.Name = std::move(name);
  if (net::ServerAPI::Instance) {
    net::ServerAPI::Instance->UpdatePlayerName(profile.PlayerId, profile.Name);
  }
  Save();
}

PlayerProfile::Shared PlayerProfile::Create(std::string myId) {
  const Shared profile = std::make_shared<PlayerProfile>();
  profile->Name = FirstName(myId);
  profile->PlayerId = std::move(myId);
  return profile;
}

void PlayerProfile::Reset(const PlayerProfile& myProfile) {
  const Shared profile = Create(myProfile.PlayerId);
  profile->Name = myProfile.Name;
  profile->currentAvatarId = myProfile.currentAvatarId;
  StartAfresh(profile);
}

void PlayerProfile::Reset(std::string playerId) {
  const Shared profile = Create(playerId.empty() ? LocalID() : std::move(playerId));
  profile->currentAvatarId = GameInfo::Instance().avatarAssets.front()->id;
  StartAfresh(profile);
}

void PlayerProfile::StartAfresh(const Shared& profile) {
  profile->LastQuestCollect = DailyQuest::DateNow().Date();
  Store(profile, {});
  Adopt(profile);
}

std::string PlayerProfile::LoggedId(std::string_view id) {
  constexpr std::size_t kShown = 4;
  return id.size() <= kShown ? std::string(id) : fmt::format("{}...", id.substr(0, kShown));
}

std::string PlayerProfile::Logged(std::string_view profileText) {
  return fmt::format("{} bytes", profileText.size());
}

void PlayerProfile::SetLocalPlayer(const Shared& myProfile) {
  if (myProfile->PlayerId != LocalID()) {
    log::Warning("Local player NOT set as {}", LoggedId(myProfile->PlayerId));
    return;
  }
  *localProfile = myProfile;
  log::Info("Local player set as {}", LoggedId(myProfile->PlayerId));
}

void PlayerProfile::Adopt(const Shared& profile) {
  SetLocalPlayer(profile);
  profile->Init();
}

void PlayerProfile::Init() {
  Inventory.Init();
  HoldPassesAsPassTokens();
  OnProfileInitObservers.Raise(*this);

  const GameInfo& info = GameInfo::Instance();
  for (const Ref<ItemAsset>& unlock : info.defaultUnlocks) {
    if (unlock->Count(Inventory) == 0) unlock->AddToInventory(Inventory, 1);
  }
  if (!info.GetVehicleById(SelectedVehicleId)) SelectedVehicleId = info.defaultVehicle->id;
  if (currentAvatarId.empty()) currentAvatarId = info.avatarAssets.front()->id;
  // An event whose races grew since its status was stored has a slot for each of them.
  for (RaceEventStatus& status : currentEvents) {
    const Ref<RaceEventDefinition> definition =
        info.GetRaceEventDefinition(status.eventDefinitionId);
    if (definition && status.races.size() < definition->races.size()) {
      status.races.resize(definition->races.size());
    }
  }
  ApplyGraphicsSettings();
  log::Info("Events");
}

void PlayerProfile::HoldPassesAsPassTokens() {
  // A pass stored as a plain item reports no level claimed, and no claim is recorded on it, so
  // every claim would pay all of its levels again.
  for (const Ref<BattlePass>& pass : AssetCollection::FindAssetsByType<BattlePass>()) {
    const Ref<IItem> entry = Inventory.GetItem(pass->id);
    if (!entry || Inventory.GetItem<BattlePassItemToken>(pass->id)) continue;
    const int experience = entry->Amount;
    log::Error("The pass {} was held as a plain item; it becomes a pass again.", pass->id);
    Inventory.Subtract(pass->id, experience);
    pass->AddToInventory(Inventory, experience);
  }
}

void PlayerProfile::ApplyGraphicsSettings() {
  if (!platform::DeviceInfo::Get().isBatchMode) return;
  lowFps = true;
  quality = 1;
}

std::string PlayerProfile::PublicKey() const { return net::PublicPlayerKey(PlayerId); }

int PlayerProfile::DoubleXpTimeLeft() const { return doubleXpTime - net::Network::Time(); }

Ref<VehicleStatus> PlayerProfile::SelectedVehicle() const {
  return Inventory.GetItem<VehicleStatus>(SelectedVehicleId);
}

RaceEventStatus* PlayerProfile::GetCurrentRaceEventStatus(std::string_view raceEventId) {
  const auto found = std::ranges::find(currentEvents, raceEventId, &RaceEventStatus::id);
  return found == currentEvents.end() ? nullptr : &*found;
}

Json PlayerProfile::ToJson() const {
  Json stored = saved_json::Write(*this);
  SetAfter(stored, "availableQuests", kInventory, Inventory.ToJson());
  SetAfter(stored, "doubleXpTime", "doubleXpTimeLeft", DoubleXpTimeLeft());
  saved_json::OmitIfEmpty(
      stored, {"currentEvents", "completedEvents", "SelectedVehicleId", "currentAvatarId"});
  return stored;
}

PlayerProfile::Shared PlayerProfile::FromJson(const Json& stored) {
  const Shared profile = std::make_shared<PlayerProfile>();
  saved_json::ReadFields(stored, *profile, saved_json::BadField::IsSkipped);
  profile->Inventory.Load(stored[kInventory]);
  return profile;
}

}  // namespace game
