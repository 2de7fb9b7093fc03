/*
 * Hands the five camera components to the type registry in one call, so its caller needs none of
 * their headers.
 */
#include "engine/camera/register_types.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/dolly_cart.h"
#include "engine/camera/touch_camera.h"
#include "engine/camera/tracked_dolly.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/type_registry.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& types) {
  types.Add<CameraBrain>();
  types.Add<DollyCart>();
  types.Add<TouchCamera>();
  types.Add<TrackedDolly>();
  types.Add<VirtualCamera>();
}

}  // namespace engine
