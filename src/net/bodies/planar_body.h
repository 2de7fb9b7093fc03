/*
 * Gives a rigid body a flat view in which reads drop the depth, and writes keep the Z position,
 * clear motion out of the plane and turn degrees into the engine's radians.
 */
#pragma once

#include "engine/physics/rigid_body.h"

namespace net {

/// A rigid body that keeps to the XY plane, seen in two dimensions. Angles are degrees about Z.
class PlanarBody {
 public:
  explicit PlanarBody(engine::RigidBody& body) : body(body) {}

  static bool IsPlanar(const engine::RigidBody& body) {
    return body.lockPosition.z && body.lockRotation.x && body.lockRotation.y;
  }

  static void MakePlanar(engine::RigidBody& body) {
    body.lockPosition.z = body.lockRotation.x = body.lockRotation.y = true;
  }

  engine::Vec2 Position() const { return body.Position(); }
  // Folded to the half turn on either side of zero, so that 350 reads as -10.
  float Rotation() const { return engine::DeltaAngle(0, engine::ToEuler(body.Rotation()).z); }
  engine::Vec2 Velocity() const { return body.Velocity(); }
  float AngularVelocity() const { return engine::Degrees(body.AngularVelocity().z); }

  void SetPosition(engine::Vec2 value) { body.SetPosition({value, body.Position().z}); }
  void SetRotation(float degrees) {
    // Replaces the whole rotation, so a tilt about X or Y does not survive.
    body.SetRotation(engine::AngleAxis(degrees, engine::kForward));
  }
  void SetVelocity(engine::Vec2 value) { body.SetVelocity({value, 0}); }
  void SetAngularVelocity(float rate) { body.SetAngularVelocity({0, 0, engine::Radians(rate)}); }

 private:
  engine::RigidBody& body;
};

}  // namespace net
