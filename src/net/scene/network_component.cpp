/*
 * Exposes a replicated component's settings to the schema, and answers whose it is by passing
 * `owner` to `Network`. Nothing is cached, so the answers follow a change of owner at once.
 */
#include "net/scene/network_component.h"

#include "engine/content/schema.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"

namespace net {

void NetworkComponent::Describe(engine::Schema<NetworkComponent>& schema) {
  schema.Field("owner", &NetworkComponent::owner);
  schema.Field("allowOwnershipTransfer", &NetworkComponent::allowOwnershipTransfer);
  schema.Readout("id", &NetworkComponent::id);
}

bool NetworkComponent::IsLocalPlayer() const { return Network::IsLocalPlayer(owner); }
bool NetworkComponent::IsLocalHumanPlayer() const { return Network::IsLocalHumanPlayer(owner); }
bool NetworkComponent::IsLocalBotPlayer() const { return Network::IsLocalBotPlayer(owner); }

// Call it only while `Network` has a scene. An owner with no entry yet gets a default one, since
// the scene looks it up with a map's `operator[]`.
PlayerNetworkInfo& NetworkComponent::NetworkInfo() const {
  return Network::Scene()->GetPlayerNetworkInfo(owner);
}

}  // namespace net
