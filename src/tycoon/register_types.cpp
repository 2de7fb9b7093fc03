#include "tycoon/register_types.h"

#include "engine/content/type_registry.h"
#include "tycoon/camera/camera_control.h"
#include "tycoon/props/buildable_mission_item.h"
#include "tycoon/props/clock.h"

namespace game {

void RegisterTycoonTypes(TypeRegistry& types) {
  types.Add<BuildableMissionItem>();
  types.Add<CameraControl>();
  types.Add<Clock>();
}

}  // namespace game
