/*
 * Shows the final place in an event and pays its coins once. OpenEvent registers the popup under
 * its event id and asks the server for the place; the reply goes to ShowPlace, which works out the
 * coins and opens the popup with Collect as its callback. Collect grants the coins and takes the
 * event off the profile's current list, so a second call for the same event finds nothing to pay.
 */
#include "accounts/events/event_results.h"

#include <map>

#include "accounts/events/race_event_definition.h"
#include "accounts/events/race_event_manager.h"
#include "accounts/profile/player_profile.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "net/link/server_api.h"
#include "online/game_info.h"
#include "online/items/inventory_update_info.h"

namespace game {
namespace {

constexpr std::string_view kCoinGlyph = "\uE000";

/// The one popup of each event that is waiting or shown, so that no event pays twice.
PerRun<std::map<std::string, Ref<EventResults>, std::less<>>> openPopups;

}  // namespace

void EventResults::Describe(Schema<EventResults>& schema) {
  schema.Extends<Popup>();
  schema.Required("eventNameText", &EventResults::eventNameText);
  schema.Required("finalPositionText", &EventResults::finalPositionText);
  schema.Required("rewardText", &EventResults::rewardText);
  schema.Required("closeButton", &EventResults::closeButton);
  schema.Action("CloseAndDestroy", &EventResults::CloseAndDestroy);
}

// The entry may already belong to a newer popup that replaced this one, so it is erased only while
// it still points here.
void EventResults::OnDestroy() {
  const auto found = openPopups->find(eventId);
  if (found != openPopups->end() && found->second.Get() == this) openPopups->erase(found);
}

// A curve value of 40 with bounds of 50 and 500 pays 50. The minimum must not exceed the maximum,
// as std::clamp requires.
int EventResults::CoinsForPlace(int place) {
  const GameInfo& info = GameInfo::Instance();
  return std::clamp(RoundToInt(info.eventRewardCoins.Evaluate(static_cast<float>(place))),
                    info.eventRewardCoinsMin, info.eventRewardCoinsMax);
}

void EventResults::OpenEvent(const RaceEventStatus& raceEvent) {
  eventId = raceEvent.id;
  const Ref<RaceEventDefinition> definition =
      GameInfo::Instance().GetRaceEventDefinition(raceEvent.eventDefinitionId);
  if (!definition) {
    RaceEventManager::EventCompleted(PlayerProfile::local(), eventId);
    return Object().Destroy();
  }
  if (const auto found = openPopups->find(eventId); found != openPopups->end() && found->second) {
    // A popup that has its place keeps the event and this one goes; one still waiting, perhaps for
    // a reply that never came, gives way to this one.
    if (!found->second->awaitingReply) return Object().Destroy();
    found->second->Object().Destroy();
  }
  (*openPopups)[eventId] = this;

  eventNameText->SetText(definition->title);
  awaitingReply = true;
  if (!net::ServerAPI::Instance) return log::Warning("No game server to ask for the place");
  net::ServerAPI::Instance->FetchLeaderboardPosition(
      eventId, PlayerProfile::local().PlayerId, true, WhileAlive([this](const Json& reply) {
        log::Info("LB pos response {}", reply.Dump());
        if (!reply["Position"].IsNumber()) return log::Warning("The reply told no place");
        ShowPlace(reply["Position"].AsInt());
      }));
}

void EventResults::ShowPlace(int position) {
  awaitingReply = false;
  // The server counts from 0: position 2 shows as #3 and pays CoinsForPlace(3).
  finalPositionText->SetText(fmt::format("#{}", position + 1));
  coins = CoinsForPlace(position + 1);
  rewardText->SetText(fmt::format("{}{}", coins, kCoinGlyph));
  Open(WhileAlive([this] { Collect(); }));
}

void EventResults::CloseAndDestroy() {
  const Ref<SceneObject> popup = &Object();
  Close([popup] {
    if (popup) popup->Destroy();
  });
}

void EventResults::Collect() {
  PlayerProfile& profile = PlayerProfile::local();
  // Another popup of the same event may have paid it already.
  if (!profile.GetCurrentRaceEventStatus(eventId)) return;
  InventoryUpdateInfo info{.sourcePosition = closeButton->Position()};
  GameInfo::Instance().coinAsset->AddToInventory(profile.Inventory, coins, &info);
  // Completing before saving puts the coins and the end of the event in the same save.
  RaceEventManager::EventCompleted(profile, eventId);
  PlayerProfile::Save();
}

}  // namespace game
