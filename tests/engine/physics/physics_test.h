/*
 * Gives the physics tests a fixture that advances the world by single steps, and a matcher that
 * compares vectors by distance.
 */
#pragma once

#include "engine/physics/queries.h"
#include "support/physics_scenes.h"
#include "support/world_test.h"

namespace engine {

MATCHER_P2(IsNear, expected, tolerance,
           fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return Distance(arg, expected) <= tolerance;
}

class PhysicsTest : public test::WorldTest {
 protected:
  /// Runs frames that each hold exactly one step.
  void Step(int count = 1) {
    // The tiny excess keeps rounding from leaving a frame just short of its step.
    for (int i = 0; i < count; ++i) world->RunFrame(Time::kPhysicsStep + 1e-9);
  }

  static Ref<BoxCollider> AddFloor() { return test::AddBox({0, -0.5f, 0}, {200, 1, 200}); }

  // Without gravity or angular drag, a body keeps its motion until something touches it.
  static Ref<RigidBody> AddFloatingBox(Vec3 position) {
    const Ref<RigidBody> body = test::AddBoxBody(position);
    body->useGravity = false;
    body->angularDrag = 0;
    return body;
  }
};

}  // namespace engine
