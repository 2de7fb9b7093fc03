/*
 * Runs the actions of a debug panel against the shared game state: the local profile and its
 * inventory, GameInfo, and the server and relay connections. Each action stands alone and no order
 * between them is needed. The unlock and challenge actions report their result through the menu's
 * info text, while the leaderboard ones answer later, in callbacks that write to the log.
 * Leaderboard actions do nothing without a ServerAPI instance, and they work on the board named by
 * the current event's id.
 */
#include "online/debug/debug_settings.h"

#include "accounts/events/race_event_manager.h"
#include "accounts/profile/player_profile.h"
#include "accounts/profile/player_public_data.h"
#include "engine/content/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "framework/util/saved_json.h"
#include "net/link/server_api.h"
#include "net/link/server_link.h"
#include "net/session/network.h"
#include "online/battle_pass/battle_pass.h"
#include "online/game_info.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"
#include "online/menus/menu_manager.h"
#include "online/quests/quest.h"
#include "online/quests/quest_token.h"
#include "online/rewards/reward_view.h"
#include "platform/crypto/guid.h"
#include "platform/storage/settings.h"

namespace game {
namespace {

constexpr int kMostChallenges = 3;
constexpr int kTopEntries = 100;

// Without a menu manager the message is dropped, so the actions work outside the menu too.
void Tell(std::string_view text) {
  if (MenuManager::Instance) MenuManager::Instance->ShowInfoText(text);
}

/// Adds one of each that the profile lacks.
template <class Assets>
void AddMissing(const Assets& assets) {
  Inventory& inventory = PlayerProfile::local().Inventory;
  for (const auto& asset : assets) {
    // Only items with a count of zero are added, so running an unlock twice adds nothing the
    // second time.
    if (asset->Count(inventory) == 0) asset->AddToInventory(inventory, 1);
  }
}

std::string CurrentBoard() { return RaceEventManager::currentEvent().id(); }

}  // namespace

void DebugSettings::Describe(Schema<DebugSettings>& schema) {
  schema.Extends<Popup>();
  schema.Required("maxPlayers", &DebugSettings::maxPlayers);
  schema.Action("ResetProfile", &DebugSettings::ResetProfile);
  schema.Action("SaveProfile", &DebugSettings::SaveProfile);
  schema.Action("UnlockAvatars", &DebugSettings::UnlockAvatars);
  schema.Action("UnlockPaints", &DebugSettings::UnlockPaints);
  schema.Action("UnlockVehicles", &DebugSettings::UnlockVehicles);
  schema.Action("AddXP", &DebugSettings::AddXP);
  schema.Action("AddCoins", &DebugSettings::AddCoins);
  schema.Action("AddChallenge", &DebugSettings::AddChallenge);
  schema.Action("CompleteChallenge", &DebugSettings::CompleteChallenge);
  schema.Action("ModifyMaxPlayers", &DebugSettings::ModifyMaxPlayers);
  schema.Action("DisconnectServerLink", &DebugSettings::DisconnectServerLink);
  schema.Action("DisconnectRelay", &DebugSettings::DisconnectRelay);
  schema.Action("GenerateEventLeaderboardResults", &DebugSettings::GenerateEventLeaderboardResults);
  schema.Action("SendRandomPlayerScore", &DebugSettings::SendRandomPlayerScore);
  schema.Action("FetchEventLeaderboardTop", &DebugSettings::FetchEventLeaderboardTop);
  schema.Action("FetchPlayerPosition", &DebugSettings::FetchPlayerPosition);
}

// The label is written even when the panel has just hidden itself.
void DebugSettings::OnStart() {
  if (!platform::Settings::Get().IsDebug()) Object().SetActive(false);
  UpdateMaxPlayers();
}

// The label is a copy of the number in GameInfo and does not follow it, so whatever changes
// maxPlayers here has to call this afterwards.
void DebugSettings::UpdateMaxPlayers() {
  maxPlayers->SetText(fmt::format("Max Players: {}", GameInfo::Instance().maxPlayers));
}

// The quit is requested right after the clearing, so that play does not carry on with a profile
// emptied under it.
void DebugSettings::ResetProfile() {
  PlayerProfile::ClearAll();
  engine::World::Current().RequestQuit(0);
}

void DebugSettings::SaveProfile() { PlayerProfile::Save(); }

void DebugSettings::UnlockAvatars() {
  const auto& avatars = GameInfo::Instance().avatarAssets;
  AddMissing(avatars);
  // The number is the size of the whole catalogue, not of what was added: with 10 avatars and 7
  // already held, 3 are added and the text says 10.
  Tell(fmt::format("{} avatars unlocked", avatars.size()));
}

void DebugSettings::UnlockPaints() {
  size_t count = 0;
  for (const Ref<VehicleDefinition>& vehicle : GameInfo::Instance().vehicles) {
    AddMissing(vehicle->customizations);
    // Paints belong to a vehicle, so the total is summed over all vehicles, and paints already
    // held count too.
    count += vehicle->customizations.size();
  }
  Tell(fmt::format("{} paints unlocked", count));
}

void DebugSettings::UnlockVehicles() {
  const auto& vehicles = GameInfo::Instance().vehicles;
  AddMissing(vehicles);
  Tell(fmt::format("{} vehicles unlocked", vehicles.size()));
}

// Through the menu's reward view, which grants the levels' rewards too; without a menu the
// experience goes straight into the inventory.
void DebugSettings::AddXP(int amount) {
  // The two routes are exclusive, so the experience is added by one of them and not twice.
  if (MenuManager::Instance && MenuManager::Instance->rewardView) {
    MenuManager::Instance->rewardView->AddXP(PlayerProfile::local(), amount);
  } else if (const Ref<BattlePass> pass = BattlePass::Current()) {
    pass->AddToInventory(PlayerProfile::local().Inventory, amount);
  }
}

void DebugSettings::AddCoins(int amount) {
  GameInfo::Instance().coinAsset->AddToInventory(PlayerProfile::local().Inventory, amount);
}

void DebugSettings::AddChallenge() {
  PlayerProfile& profile = PlayerProfile::local();
  // Two held challenges leave room for one more; with three the call ends here, before a quest is
  // picked.
  if (profile.Inventory.Count<QuestToken>() >= kMostChallenges) return Tell("Challenges full");
  const Ref<Quest> quest = Quest::GetRandom(profile);
  if (!quest) return Tell("Failed to add challenge");
  quest->AddToInventory(profile.Inventory, 1);
  // Taken off only after a quest was found and added, so a failed pick does not use up an
  // available quest.
  --profile.availableQuests;
  Tell("Challenge added");
}

// Completes one challenge per call, the first held one that is not ready yet. Tokens already ready
// are passed over, so repeated calls work through the list until none is left to complete.
void DebugSettings::CompleteChallenge() {
  const std::vector<Ref<QuestToken>> held = PlayerProfile::local().Inventory.GetItems<QuestToken>();
  if (held.empty()) return Tell("No challenges");
  for (const Ref<QuestToken>& token : held) {
    const Ref<Quest> quest = token->QuestAsset();
    // The two empty checks are what make the front() calls below valid; a token whose quest cannot
    // be found is skipped as well.
    if (token->IsReady() || token->progress.empty() || !quest || quest->successConditions.empty()) {
      continue;
    }
    // The first counter jumps straight to its condition's target: progress of 2 towards a required
    // 5 becomes 5.
    token->progress.front() = quest->successConditions.front().RequiredEventCount;
    // The progress was written directly into the token, so the observers have to be told here or
    // they would not learn of the change.
    QuestToken::QuestUpdateObservers.Raise(*token);
    return Tell("Challenge completed");
  }
  Tell("Challenges already completed");
}

void DebugSettings::ModifyMaxPlayers(int value) {
  int& most = GameInfo::Instance().maxPlayers;
  // A match keeps room for at least one player: 4 with a value of -1 gives 3, while 2 with -5
  // gives 1 rather than -3. The reference writes straight into GameInfo, so the new limit holds
  // for everything that reads it from there.
  most = std::max(most + value, 1);
  UpdateMaxPlayers();
}

void DebugSettings::DisconnectServerLink() {
  log::Info("Reconnect server link");
  net::ServerLink::Instance().Disconnect();
}

void DebugSettings::DisconnectRelay() {
  log::Info("Reconnect relay");
  net::Network::DisconnectRelay();
}

// Makes num invented players, each with a new id, a name, a score and an avatar. For each one the
// name goes first, and the score and public data are sent from its reply. A num of zero or less
// sends nothing.
void DebugSettings::GenerateEventLeaderboardResults(int num) {
  if (!net::ServerAPI::Instance) return;
  const GameInfo& info = GameInfo::Instance();
  const std::string board = CurrentBoard();
  for (int i = 0; i < num; ++i) {
    const std::string id = platform::Guid::New().ToDigits();
    const std::string name = fmt::format("Player {}", i);
    const int score = Random::Shared().Range(1, 2000);
    const int avatars = std::max(static_cast<int>(info.avatarAssets.size()) - 1, 1);
    const PlayerPublicData data{.avatarId =
                                    info.avatarAssets[Random::Shared().Range(0, avatars)]->id};
    // Captures by copy, because the reply can come after this turn of the loop has ended and its
    // id, score and data are gone.
    net::ServerAPI::Instance->UpdatePlayerName(id, name, [=](const Json&) {
      net::ServerAPI& api = *net::ServerAPI::Instance;
      api.SendLeaderboardScore(board, id, score, [name](const Json&) {
        log::Info("Leaderboard score generated for: {}", name);
      });
      api.UpdatePlayerData(id, saved_json::Write(data).Dump());
    });
  }
}

// Sends a random score under the local player's own id, so it is the real profile's entry that is
// affected. Unlike the generated players, the score does not wait for the reply to the name
// update.
void DebugSettings::SendRandomPlayerScore() {
  if (!net::ServerAPI::Instance) return;
  const PlayerProfile& profile = PlayerProfile::local();
  const std::string id = profile.PlayerId;
  const int score = Random::Shared().Range(1, 1000);
  net::ServerAPI::Instance->UpdatePlayerName(id, profile.Name, [](const Json& reply) {
    log::Info("Player name update: {}", reply.Dump());
  });
  net::ServerAPI::Instance->SendLeaderboardScore(
      CurrentBoard(), id, score, [id, score](const Json&) {
        // The log gets the id through LoggedId, not as it was sent.
        log::Info("Player ({}) leaderboard score sent: {}", PlayerProfile::LoggedId(id), score);
      });
}

void DebugSettings::FetchEventLeaderboardTop() {
  if (!net::ServerAPI::Instance) return;
  net::ServerAPI::Instance->FetchLeaderboard(
      CurrentBoard(), 0, kTopEntries, true, [](const Json& reply) {
        // A reply without the expected array is ignored, and below, a row that lacks a numeric
        // position, a text name or a numeric score is skipped while the others are still logged.
        if (!reply["Lb"].IsArray()) return;
        for (const Json& row : reply["Lb"].AsArray()) {
          if (!row["position"].IsNumber() || !row["name"].IsString() || !row["score"].IsNumber()) {
            continue;
          }
          log::Info("{}. {}: {}", row["position"].AsInt(), row["name"].AsString(),
                    row["score"].AsInt());
        }
      });
}

void DebugSettings::FetchPlayerPosition() {
  if (!net::ServerAPI::Instance) return;
  const std::string id = PlayerProfile::local().PlayerId;
  const std::string board = CurrentBoard();
  log::Info("Fetching LB position for player: {} in board: {}", PlayerProfile::LoggedId(id), board);
  net::ServerAPI::Instance->FetchLeaderboardPosition(board, id, true, [](const Json& reply) {
    // Without a numeric position the profile keeps the one it had.
    if (!reply["Position"].IsNumber()) return;
    // The profile is fetched anew inside the callback, so the position goes to whichever profile
    // is local when the reply arrives.
    PlayerProfile::local().leaderboardPosition = reply["Position"].AsInt();
    log::Info("Player leaderboard position: {}", PlayerProfile::local().leaderboardPosition);
  });
}

}  // namespace game
