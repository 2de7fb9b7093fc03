/*
 * Adds the networking types to the registry that the caller passes in, with one `Add` for each.
 * Including a type's header is not enough: without its own line it stays unregistered here.
 */
#include "net/register_types.h"

#include "engine/content/type_registry.h"
#include "net/bodies/network_body.h"
#include "net/bodies/network_body_2d.h"
#include "net/link/server_api.h"
#include "net/scene/network_player.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "net/session/network_debugger.h"

namespace net {

void RegisterTypes(engine::TypeRegistry& types) {
  types.Add<Network>();
  types.Add<NetworkBody>();
  types.Add<NetworkBody2D>();
  types.Add<NetworkDebugger>();
  types.Add<NetworkPlayer>();
  types.Add<NetworkScene>();
  types.Add<ServerAPI>();
  types.Add<SyncTransform>();
}

}  // namespace net
