#include "tycoon/camera/camera_control.h"

namespace game {

// TODO(CameraControl): following, once there are customers and track cars.
void CameraControl::Initialize() {}
void CameraControl::FollowCustomer(bool on) { followCustomer = on; }
void CameraControl::FollowCar(bool on) { followCar = on; }
void CameraControl::Follow() {}

}  // namespace game
