/*
 * Adds the body, collider and joint components to a type registry in one call.
 */
#include "engine/physics/register_types.h"

#include "engine/content/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/limit_joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

// Only types that can stand on an object by themselves are listed. Joint is abstract, and
// HingeJoint and LimitJoint bring in its fields through Extends.
void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<RigidBody>();
  types.Add<BoxCollider>();
  types.Add<SphereCollider>();
  types.Add<CapsuleCollider>();
  types.Add<MeshCollider>();
  types.Add<FixedJoint>();
  types.Add<HingeJoint>();
  types.Add<LimitJoint>();
}

}  // namespace engine
