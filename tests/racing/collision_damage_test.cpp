/*
 * Puts a weightless body inside a hazard's trigger zone and adds up the damage it takes over
 * simulated time. The last test uses a surface volume in the same way and reads the body's drag.
 */
#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "racing/collisions/damageable.h"
#include "racing/collisions/deal_collision_damage.h"
#include "support/world_test.h"

namespace game {
namespace {

// Stands in for a vehicle: damage is summed instead of ending anything, and owner 3 is the id that
// the immunity test lists.
struct Dummy final : Component, Damageable {
  net::PlayerId OwnerId() const override { return 3; }
  void TakeDamage(float damage) override { taken += damage; }

  float taken = 0;
};

class CollisionDamageTest : public test::WorldTest {
 protected:
  void SetUp() override {
    hazard = Spawn<DealCollisionDamage>(R"({
      "components": [{"type": "DealCollisionDamage", "collisionEventSource": "./Zone",
                      "impactDamage": 100, "damageOverTime": 10, "damageOverTimeDelay": 0.5}],
      "children": [{"name": "Zone", "components": [{"type": "CollisionEventSource"},
                    {"type": "BoxCollider", "size": 20, "isTrigger": true}]}]})");
    body = Spawn<RigidBody>(R"({"components": [{"type": "RigidBody", "useGravity": false},
                                               {"type": "SphereCollider"}]})");
    dummy = body->Object().AddComponent<Dummy>();
  }

  Ref<DealCollisionDamage> hazard;
  Ref<RigidBody> body;
  Ref<Dummy> dummy;
};

TEST_F(CollisionDamageTest, HitsOnceKnocksBackAndThenTicks) {
  hazard->knockbackForce = 2;
  // The impact gives 100, then ticks at 0.5 s and 1 s give 10 * 0.5 = 5 each, 110 in all. The
  // speed stays at 2, so ticks do not knock back.
  RunFor(1.2);
  EXPECT_EQ(dummy->taken, 110);
  EXPECT_NEAR(body->Velocity().z, 2, 1e-3f);
}

TEST_F(CollisionDamageTest, AnImmuneOwnerIsOnlySparedTheImpact) {
  hazard->immunePlayers = {3};
  RunFor(0.7);
  EXPECT_EQ(dummy->taken, 5);
}

TEST_F(CollisionDamageTest, WithoutADelayThereIsNoDamageOverTime) {
  hazard->damageOverTimeDelay = 0;
  RunFor(1);
  EXPECT_EQ(dummy->taken, 100);
}

TEST_F(CollisionDamageTest, AVolumeDragsABodyOnceAndLetsGoWhenItVanishes) {
  // Two colliders of one volume overlap the body, yet the drag must be 2 and not 4.
  const Ref<SceneObject> mud = Spawn(R"({"components": [{"type": "SurfaceTrigger", "linearDrag": 2},
      {"type": "BoxCollider", "size": 4, "isTrigger": true}, {"type": "SphereCollider", "isTrigger": true}]})");
  RunFor(0.1);
  EXPECT_EQ(body->drag, 2);
  mud->DestroyNow();
  EXPECT_EQ(body->drag, 0);
}

}  // namespace
}  // namespace game
