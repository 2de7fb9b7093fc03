/*
 * Turns a local carrier's entry into the zone into a finished delivery: the old crown goes, points
 * are added, the next crown is spawned and a message is shown. The detecting peer marks the zone
 * dirty, and the deliverer's id travels through Serialize to Deserialize, where the receiving peer
 * shows the message. Scoring and spawning happen in Deliver alone, so a receiver never repeats
 * them.
 */
#include "modes/tag/tag_drop_zone.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "framework/assets/scriptable_event.h"
#include "modes/tag/tag_game_mode.h"
#include "modes/tag/vehicle_tag.h"
#include "net/session/network.h"

namespace game {

void TagDropZone::Describe(Schema<TagDropZone>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("dropEffect", &TagDropZone::dropEffect);
  schema.Field("returnCrownEvent", &TagDropZone::returnCrownEvent);
  schema.Field("returnSfx", &TagDropZone::returnSfx);
}

void TagDropZone::OnCreate() { preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered; }

// Each peer sends the deliveries that it detects itself.
void TagDropZone::OnStart() { owner = *net::Network::playerId; }

void TagDropZone::OnTriggerEnter(Collider& other) { Deliver(other); }

void TagDropZone::Deliver(Collider& collider) {
  const Ref<NetworkComponent> carrier = collider.Object().GetComponent<NetworkComponent>();
  if (!carrier || !carrier->IsLocalPlayer()) return;
  const Ref<VehicleTag> crown = VehicleTag::CrownOf(collider.Object().Root());
  const Ref<TagGameMode> mode = TagGameMode::Instance;
  if (!crown || !mode) return;
  // HandOver marks the crown at once, so when another collider of the same car enters, CrownOf
  // finds nothing and the delivery is not paid twice.
  crown->HandOver();
  mode->AddScore(carrier->owner, mode->scoreForDrop);
  // During overtime this call returns without a new crown, which leaves the delivery as the last
  // one.
  mode->SpawnTagObject(mode->GetCrownSpawnPosition(), true);
  ShowReturnMessage(carrier->owner);
  networkBitsDirty = 1;
  returningPlayerId = carrier->owner;
  owner = *net::Network::playerId;
}

// A late joiner's full update carries no delivery: only a fresh one is written.
void TagDropZone::Serialize(net::NetworkWriter& writer) {
  // An id of 0 stands for no delivery, and Deserialize ignores it.
  writer.Put<net::PlayerId>(networkBitsDirty != 0 ? returningPlayerId : 0);
}

void TagDropZone::Deserialize(net::NetworkReader& reader, net::PlayerId /*sender*/) {
  const auto sender = reader.Get<net::PlayerId>();
  if (sender != 0) ShowReturnMessage(sender);
}

void TagDropZone::ShowReturnMessage(net::PlayerId sender) {
  const Ref<TagGameMode> mode = TagGameMode::Instance;
  if (!mode) return;
  if (const MatchInfo::Player record = mode->Match().FindPlayer(sender)) {
    if (net::Network::IsLocalHumanPlayer(sender)) {
      mode->ShowMessage("You returned the crown!");
      if (returnCrownEvent) returnCrownEvent->Invoke();
      if (returnSfx) returnSfx->Play();
    } else {
      mode->ShowMessage(record->name + " returned the crown!");
    }
    if (dropEffect) dropEffect->Play();
  }
  // Raised even when the player has no record, because the game mode's listener ends overtime on
  // it.
  mode->tagReturnedEvent.Raise();
}

}  // namespace game
