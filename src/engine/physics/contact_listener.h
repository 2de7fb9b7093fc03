#pragma once

#include <span>

#include "engine/physics/contact_point.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class RigidBody;

/// Two solid colliders touching, as one of them sees it. Valid only during the call.
struct Collision {
  /// The other one, and the body that it belongs to, if any.
  Ref<Collider> collider;
  Ref<RigidBody> body;
  Ref<Collider> ownCollider;
  /// What one's own side received in this step, in newton seconds.
  Vec3 impulse;
  /// Empty on exit.
  std::span<const ContactPoint> contacts;
};

/// An enabled component that implements this hears of the contacts of the colliders on its object
/// and, on a body's object, of all the body's colliders. The calls come at the end of a physics
/// step, once per pair of colliders. A collider that is destroyed gives no exit.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Collision&) {}
  /// Every later step, until the bodies fall asleep.
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  /// Both the trigger and what entered it are told of the other.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
