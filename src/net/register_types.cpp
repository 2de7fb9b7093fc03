#include "net/register_types.h"

#include "engine/content/type_registry.h"
#include "net/link/server_api.h"
#include "net/scene/network_player.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"

namespace net {

void RegisterTypes(engine::TypeRegistry& types) {
  types.Add<Network>();
  types.Add<NetworkPlayer>();
  types.Add<NetworkScene>();
  types.Add<ServerAPI>();
}

}  // namespace net
