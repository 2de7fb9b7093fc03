/*
 * Drives power-ups and ultimates on real car templates in a small yard and checks both what they
 * do and that the cars get back what was changed. A table of cases gives each ability a moment and
 * a check, and four parameterised tests run every case alone, overlapped, and with a car destroyed
 * midway. They compare snapshots of the cars taken before the trigger and after the effect, so the
 * cars must have settled before the first one. The remaining tests cover single rules: charge and
 * slots, stuns, damage, pickups, props, and what passes between network peers.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/load.h"
#include "engine/physics/collider.h"
#include "engine/physics/limit_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "modes/abilities/ability.h"
#include "modes/effects/freeze_effect.h"
#include "modes/effects/shield_effect.h"
#include "modes/effects/stun_effect.h"
#include "modes/forces/gravity_field.h"
#include "modes/forces/wrecking_ball.h"
#include "modes/hazards/shockwave_target.h"
#include "modes/health/destroyable_object.h"
#include "modes/hero/hero.h"
#include "modes/pickups/collectible.h"
#include "modes/pickups/random_powerup_weights.h"
#include "modes/portals/portal.h"
#include "modes/projectiles/missile.h"
#include "modes/snow/snowball.h"
#include "modes/ultimates/ultimates.h"
#include "online/floaters/floater.h"
#include "online/floaters/floater_renderer.h"
#include "racing/boosts/boost_effect.h"
#include "racing/vehicle/vehicle_controller.h"
#include "services/audio/powerup_sfx.h"
#include "support/network_fixture.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;

/// What an effect may change on a car, and must give back.
struct CarState {
  // The first three are read with their modifiers applied, so a modifier left behind shows up as a
  // difference although the base value is untouched.
  float maxSpeed, acceleration, wheelFriction, mass, drag, angularDrag, tiltBalancingForce;
  /// How far its roof faces up: an arena has no reset for a car on its side or its back.
  float upright;
  /// Repaired whole after any hit.
  float health;
  // The model's scale is zero for a car without a "Model" child, which still compares equal
  // between two snapshots.
  Vec3 scale, modelScale, downforce;
  int layer;
  /// Of every collider of the car, which a ghost or a capture moves to a layer of its own.
  std::vector<int> colliderLayers;
  // The last three say whether an effect component sits on the body's object. ExpectSame wants
  // them false at the end, whatever they were before.
  bool engine, steering, kinematic, gravity, collides, driven, shielded, stunned, frozen;

  // The values are matched to the fields by position alone. A new field needs its value at the
  // same place in the list: two floats swapped would still compile and only be compared under the
  // wrong name.
  static CarState Of(const VehicleController& car) {
    const RigidBody& body = *car.body;
    // Physics, layer and effects belong to the body's object, while the colliders and the model
    // are searched for from the car's own object. The two need not be the same.
    const SceneObject& object = body.Object();
    std::vector<int> colliderLayers;
    // Layers are kept in the order of the search, so a collider gained or lost between two
    // snapshots makes the lists differ as well as one left on a wrong layer.
    for (const Ref<Collider>& collider : car.Object().GetComponentsInChildren<Collider>()) {
      colliderLayers.push_back(collider->Object().Layer());
    }
    const Ref<SceneObject> model = car.Object().Find("Model");
    return {car.maxSpeed.Value(),
            car.acceleration.Value(),
            car.wheelFriction.Value(),
            body.mass,
            body.drag,
            body.angularDrag,
            car.tiltBalancingForce,
            (body.Rotation() * kUp).y,
            object.GetComponent<DestroyableObject>()->health,
            object.LocalScale(),
            model ? model->LocalScale() : Vec3{0},
            car.downforce,
            object.Layer(),
            colliderLayers,
            car.enableEngine.Value(),
            car.enableSteering.Value(),
            body.IsKinematic(),
            body.useGravity,
            body.DetectsCollisions(),
            car.IsEnabled(),
            bool(object.GetComponent<ShieldEffect>()),
            bool(object.GetComponent<StunEffect>()),
            bool(object.GetComponent<FreezeEffect>())};
  }
};

// Compares each field with the earlier snapshot, except for the roof and the three effects, which
// are held to fixed values. The trace puts the car's name on each failure, since callers run this
// in a loop.
void ExpectSame(const CarState& now, const CarState& before, const std::string& car) {
  SCOPED_TRACE(car);
  EXPECT_FLOAT_EQ(now.maxSpeed, before.maxSpeed);
  EXPECT_FLOAT_EQ(now.acceleration, before.acceleration);
  EXPECT_FLOAT_EQ(now.wheelFriction, before.wheelFriction);
  EXPECT_FLOAT_EQ(now.mass, before.mass);
  EXPECT_FLOAT_EQ(now.drag, before.drag);
  EXPECT_FLOAT_EQ(now.angularDrag, before.angularDrag);
  EXPECT_FLOAT_EQ(now.tiltBalancingForce, before.tiltBalancingForce);
  // The value is the cosine of the tilt, 1 when level and 0 on its side. 0.8 allows a lean of
  // about 37 degrees, so a car still rocking a little passes.
  EXPECT_GT(now.upright, 0.8f) << "on its wheels";
  EXPECT_FLOAT_EQ(now.health, before.health);
  EXPECT_EQ(now.scale, before.scale);
  EXPECT_EQ(now.modelScale, before.modelScale);
  EXPECT_EQ(now.downforce, before.downforce);
  EXPECT_EQ(now.layer, before.layer);
  EXPECT_EQ(now.colliderLayers, before.colliderLayers);
  EXPECT_EQ(now.engine, before.engine);
  EXPECT_EQ(now.steering, before.steering);
  EXPECT_EQ(now.kinematic, before.kinematic);
  EXPECT_EQ(now.gravity, before.gravity);
  EXPECT_EQ(now.collides, before.collides);
  EXPECT_EQ(now.driven, before.driven);
  EXPECT_FALSE(now.shielded);
  EXPECT_FALSE(now.stunned);
  EXPECT_FALSE(now.frozen);
}

/// A flat yard with the local human's car and two cars of local bots parked ahead of it.
class AbilitiesTest : public test::NetworkTest {
 protected:
  // Ids count up from here: 30 and 31 are the targets, 32 the third car of the snowball test, and
  // 40 to 44 the cars of the turning test. A new bot needs an id clear of those in its test.
  static constexpr net::PlayerId kBot = 30;
  static inline const std::vector<std::string> kCars = {"stinger", "pebble", "coupe", "hatch",
                                                        "van"};

  // Registers the cars as network prefabs before the session is joined and any car is spawned. The
  // yard's floor is 300 on a side with its top at height 0, as its centre lies at -1 and it is 2
  // thick. The crate fills z from 12.5 to 15.5, beyond the targets at 9.
  AbilitiesTest() {
    for (const std::string& car : kCars) {
      net::Network::Prefabs().RegisterPrefab(engine::LoadTemplate("racing/cars/" + car));
    }
    LoadTrack(R"({"name": "Yard", "layer": "Ground", "components": [
        {"type": "BoxCollider", "size": [300, 2, 300], "center": [0, -1, 0]}]},
      {"name": "Crate", "layer": "StaticBlocked", "position": [0, 0, 14],
       "components": [{"type": "BoxCollider", "size": [3, 3, 3], "center": [0, 1.5, 0]}]})");
    JoinSession();
  }

  // Creates a car through the network scene and makes it its owner's player object. An owner other
  // than the local player is added as a local bot first, so that the id is known when the car is
  // made for it.
  Ref<VehicleController> Spawn(net::PlayerId owner, const std::string& car, Vec3 at) {
    if (owner != *net::Network::playerId) net::Network::AddLocalBot(owner);
    net::NetworkScene& scene = *net::Network::Scene();
    const Ref<SceneObject> object =
        scene.Instantiate(owner, engine::LoadTemplate("racing/cars/" + car), {.position = at});
    scene.SetPlayerObject(owner, object);
    return object->GetComponent<VehicleController>();
  }

  // Puts the human at the origin and the targets 9 ahead, 3 to either side. The human's car varies
  // by case, but targets[0] is a stinger and targets[1] a pebble in every test that calls this,
  // and some tests rely on that.
  void SpawnAll(const std::string& car) {
    human = Spawn(*net::Network::playerId, car, {0, 0.3f, 0});
    targets = {Spawn(kBot, "stinger", {-3, 0.3f, 9}), Spawn(kBot + 1, "pebble", {3, 0.3f, 9})};
    RunFor(3);  // settled on their wheels, and solid again after their spawn
  }

  // The targets come first and the human last. Cars that are gone stay in the list as null
  // references, which keeps the indices in step with an earlier States().
  std::vector<Ref<VehicleController>> Cars() const {
    std::vector<Ref<VehicleController>> cars = targets;
    cars.push_back(human);
    return cars;
  }

  // Reads through each reference unchecked, so it may be called only while all the cars exist.
  std::vector<CarState> States() const {
    std::vector<CarState> states;
    for (const Ref<VehicleController>& car : Cars()) states.push_back(CarState::Of(*car));
    return states;
  }

  void ExpectAsBefore(const std::vector<CarState>& before) const {
    const std::vector<Ref<VehicleController>> cars = Cars();
    for (size_t i = 0; i < cars.size(); ++i) {
      // A car destroyed in the meantime is skipped, yet still counts in the index, so the others
      // meet their own snapshots.
      if (cars[i]) ExpectSame(CarState::Of(*cars[i]), before[i], cars[i]->Object().Name());
    }
  }

  // Fills the human's slot from the template and returns what the slot then holds. That is the
  // ability to trigger and to watch, not the template.
  Ref<Ability> Give(const std::string& powerup) {
    const Ref<Hero> hero = human->GetComponent<Hero>();
    hero->SetPowerup(engine::LoadTemplate<Ability>("powerups/" + powerup));
    return hero->Powerup();
  }

  // Sets the charge to full, since an ultimate refuses its trigger until then, and leaves
  // triggering to the caller.
  Ref<Ability> Ultimate() const {
    const Ref<Hero> hero = human->GetComponent<Hero>();
    hero->ultimate->cooldownPhase = 1;
    return hero->ultimate;
  }

  // These references read as null once their object is destroyed, and tests use that to see that
  // something has gone.
  Ref<VehicleController> human;
  std::vector<Ref<VehicleController>> targets;
};

// One ability, the car that uses it, and what must be visible at a given moment after the trigger.
struct Case {
  // Also becomes part of the test's name, with spaces turned into underscores, so it must be
  // unique in the table.
  const char* name;
  /// A power-up's template, or empty for the car's own ultimate.
  const char* powerup;
  // For an ultimate this chooses the ability itself: stinger gives minify, pebble snowplow, coupe
  // phasing, hatch the gravity field and van the snowball ride.
  const char* car;
  /// Seconds after the trigger at which the effect shows.
  double after;
  std::function<void(AbilitiesTest&, const VehicleController& human,
                     const std::vector<Ref<VehicleController>>& targets)>
      check;
};

// The times are chosen per ability, because some effects show only for a moment: the shockwave is
// looked at after 0.35 seconds, the portals after 2.6. A failed ASSERT leaves only the check's
// lambda, so the test still goes on to wait and compare the cars.
const Case kCases[] = {
    {"boost", "boost", "stinger", 0.5,
     [](auto&, const VehicleController& human, auto&) {
       // The base value is what the car has without modifiers, so a higher result proves the boost
       // is applied on top of it and not written over it.
       EXPECT_GT(human.maxSpeed.Value(), human.maxSpeed.baseValue);
       EXPECT_GT(human.acceleration.Value(), human.acceleration.baseValue);
       EXPECT_GT(human.currentSpeed, 1);
     }},
    {"portal boost", "portal_boost", "stinger", 2.6,
     [](auto&, auto&, auto&) {
       const std::vector<Ref<Portal>> portals = engine::FindComponents<Portal>();
       // Exactly two, as the lines below index both and expect each to lead to the other.
       ASSERT_EQ(portals.size(), 2u);
       EXPECT_EQ(portals[0]->Partner(), portals[1]);
       EXPECT_EQ(portals[1]->Partner(), portals[0]);
     }},
    {"capture boost", "capture_boost", "stinger", 1,
     [](auto&, const VehicleController& human, auto&) { EXPECT_TRUE(human.HasShieldEffect()); }},
    {"freeze", "freeze", "stinger", 0.6,
     [](auto&, auto&, const std::vector<Ref<VehicleController>>& targets) {
       for (const Ref<VehicleController>& target : targets) {
         EXPECT_TRUE(target->body->Object().GetComponent<FreezeEffect>());
         // Frozen cars keep 2 percent of their top speed: a base of 50 would leave 1.
         EXPECT_FLOAT_EQ(target->maxSpeed.Value(), target->maxSpeed.baseValue * 0.02f);
       }
     }},
    {"mega", "mega", "stinger", 1,
     [](auto&, const VehicleController& human, auto&) {
       EXPECT_FLOAT_EQ(human.body->Object().LocalScale().x, 2);
       // Forty times the 1000 that the same car weighs without a mega.
       EXPECT_FLOAT_EQ(human.body->mass, 40'000);
       EXPECT_TRUE(human.HasShieldEffect());
     }},
    {"shockwave", "shockwave", "stinger", 0.35,
     [](auto&, auto&, const std::vector<Ref<VehicleController>>& targets) {
       for (const Ref<VehicleController>& target : targets) {
         EXPECT_TRUE(target->IsStunned());
         EXPECT_GT(Length(target->body->Velocity()), 5);
       }
     }},
    {"wrecking ball", "wrecking_ball", "stinger", 1,
     [](auto&, const VehicleController& human, auto&) {
       ASSERT_TRUE(engine::FindComponent<WreckingBall>());
       // The joint sits on the car's body and names the ball's body as the other end, so the
       // distance below is the length of rope in use.
       const Ref<engine::LimitJoint> rope = human.body->Object().GetComponent<engine::LimitJoint>();
       ASSERT_TRUE(rope) << "fastened to its own car";
       EXPECT_LT(Distance(rope->connectedBody->Position(), human.body->Position()), 12);
     }},
    {"missile", "missile", "stinger", 1,
     [](auto&, auto&, const std::vector<Ref<VehicleController>>& targets) {
       EXPECT_FALSE(engine::FindComponent<Missile>()) << "burst on its hit";
       // One target is enough, as a missile has a single hit. The cars were parked at 0.3, so a
       // height above 3 cannot come from suspension or a bump.
       EXPECT_TRUE(std::ranges::any_of(targets, [](const Ref<VehicleController>& target) {
         return target->body->Position().y > 3;
       })) << "one car knocked up into the air";
     }},
    {"snowball", "snowball", "stinger", 0.8,
     [](auto&, const VehicleController& human, auto&) {
       const Ref<Snowball> ball = engine::FindComponent<Snowball>();
       ASSERT_TRUE(ball);
       // Both positions are read now, so the ball must be 4 ahead of the car wherever the car has
       // got to.
       EXPECT_GT(ball->Object().Position().z, human.body->Position().z + 4) << "rolled off ahead";
     }},
    {"minify", "", "stinger", 1.2,
     [](auto&, const VehicleController& human, const std::vector<Ref<VehicleController>>& targets) {
       EXPECT_TRUE(human.HasShieldEffect());
       for (const Ref<VehicleController>& target : targets) {
         // Size and speed change by different factors, half and 0.4, and both have to be undone
         // later.
         EXPECT_FLOAT_EQ(target->body->Object().LocalScale().y, 0.5f);
         EXPECT_FLOAT_EQ(target->maxSpeed.Value(), target->maxSpeed.baseValue * 0.4f);
       }
     }},
    {"snowplow", "", "pebble", 0.6,
     [](auto&, const VehicleController& human, auto&) {
       EXPECT_TRUE(engine::FindComponent<Snowplow>());
       EXPECT_GT(human.maxSpeed.Value(), human.maxSpeed.baseValue);
     }},
    {"phasing", "", "coupe", 0.5,
     [](auto&, const VehicleController& human, auto&) {
       // Only the layer tells here, and the colliders' layers are covered when the snapshots are
       // compared.
       EXPECT_EQ(human.body->Object().Layer(), LayerNamed("PhasingVehicle"));
     }},
    {"gravity field", "", "hatch", 1.5,
     [](auto&, auto&, const std::vector<Ref<VehicleController>>& targets) {
       ASSERT_TRUE(engine::FindComponent<GravityField>());
       for (const Ref<VehicleController>& target : targets) EXPECT_GT(target->body->drag, 0.5f);
     }},
    {"snowball ride", "", "van", 1,
     [](auto&, const VehicleController& human, auto&) {
       // The car hangs below the ball in the scene while it rides, and its body is kinematic so
       // that physics does not pull it away. Both must be reversed when the ride ends.
       EXPECT_TRUE(human.Object().GetComponentInParent<SnowballDriveable>());
       EXPECT_TRUE(human.body->IsKinematic());
     }},
};

// Carries one row of the table into each TEST_P below.
class EveryAbility : public AbilitiesTest, public testing::WithParamInterface<Case> {
 protected:
  // Takes either route to an ability, the slot or the car's own ultimate, and starts it. The check
  // is an EXPECT because ASSERT cannot be used in a function that returns a value.
  Ref<Ability> Trigger() {
    const Case& c = GetParam();
    const Ref<Ability> ability = *c.powerup ? Give(c.powerup) : Ultimate();
    EXPECT_TRUE(ability->Trigger());
    return ability;
  }
};

TEST_P(EveryAbility, ShowsAndThenLeavesEveryCarAsItWas) {
  SpawnAll(GetParam().car);
  const std::vector<CarState> before = States();
  // Counted after the cars are spawned, as their ultimates bring sounds of their own. The end is
  // compared with this number and not with zero.
  const size_t sounds = engine::FindComponents<PowerupSfx>().size();
  // The duration is copied at once, because a power-up may have destroyed itself by the time it is
  // needed.
  const float seconds = Trigger()->effectDuration;
  RunFor(GetParam().after);
  GetParam().check(*this, *human, targets);
  // The cars are compared at the check's time plus the duration plus 8 seconds. The extra covers
  // trigger delays and gives cars thrown into the air time to land, as they must also stand
  // upright.
  RunFor(seconds + 8);
  ExpectAsBefore(before);
  EXPECT_EQ(engine::FindComponents<PowerupSfx>().size(), sounds)
      << "a power-up's sounds go once they are over, and an ultimate keeps its own";
}

// Effects that overlap may end in another order than they began. An effect that saved the current
// scale and wrote it back would fail here: taken at 2 under a mega and restored after the mega had
// ended, it would leave the car at 2 instead of 1.
TEST_P(EveryAbility, OverlapsAMegaAndAMinifyOnTheSameCars) {
  SpawnAll(GetParam().car);
  const std::vector<CarState> before = States();
  // Another car's minify and a mega of the target's own, both on top of this ability.
  const float seconds = Trigger()->effectDuration;
  // A short head start, so that the ability under test is already triggered when the others
  // arrive.
  RunFor(0.2);
  const Ref<VehicleController> other = targets[1];
  other->GetComponent<Hero>()->SetPowerup(engine::LoadTemplate<Ability>("powerups/mega"));
  other->GetComponent<Hero>()->UsePowerup();
  const Ref<Ability> minify = targets[0]->GetComponent<Hero>()->ultimate;
  minify->cooldownPhase = 1;
  minify->Trigger();
  RunFor(seconds + 10);
  ExpectAsBefore(before);
}

// The car that used the ability vanishes while the effect shows, so nothing on that car is left to
// undo the changes made to the others.
TEST_P(EveryAbility, GivesBackWhatItTookWhenItsCarIsDestroyedMidway) {
  SpawnAll(GetParam().car);
  // A copy without the human, whose car will be gone. The snapshots are taken in the same order,
  // so index i means the same car in both lists.
  const std::vector<Ref<VehicleController>> others = targets;
  std::vector<CarState> before;
  for (const Ref<VehicleController>& car : others) before.push_back(CarState::Of(*car));
  Trigger();
  RunFor(GetParam().after);
  net::Network::Scene()->DestroyNetworkObject(&human->Object());
  // A fixed wait, because the ability may go with its car and its duration is not kept here.
  RunFor(10);
  for (size_t i = 0; i < others.size(); ++i) {
    // A target may itself have been destroyed, and is then left out.
    if (others[i]) ExpectSame(CarState::Of(*others[i]), before[i], others[i]->Object().Name());
  }
}

TEST_P(EveryAbility, LeavesTheOtherCarsAsTheyWereWhenOneOfItsTargetsIsDestroyedMidway) {
  SpawnAll(GetParam().car);
  // The human and the second target stay and the first target is destroyed. Neither is checked for
  // null at the end, so both have to survive the ability.
  const std::vector<Ref<VehicleController>> kept = {human, targets[1]};
  std::vector<CarState> before;
  for (const Ref<VehicleController>& car : kept) before.push_back(CarState::Of(*car));
  const float seconds = Trigger()->effectDuration;
  RunFor(GetParam().after);
  net::Network::Scene()->DestroyNetworkObject(&targets[0]->Object());
  RunFor(seconds + 8);
  for (size_t i = 0; i < kept.size(); ++i) {
    ExpectSame(CarState::Of(*kept[i]), before[i], kept[i]->Object().Name());
  }
}

TEST_F(AbilitiesTest, EveryOnlineCarTakesAFullLockTurnAtFullThrottleWithoutTipping) {
  for (size_t i = 0; i < kCars.size(); ++i) {
    SCOPED_TRACE(kCars[i]);
    // The cars stand at x -60, -30, 0, 30 and 60. Earlier ones are not stopped and go on circling
    // while the next is tested, so the spacing matters.
    const Ref<VehicleController> car =
        Spawn(static_cast<net::PlayerId>(kBot + 10 + i), kCars[i], {30.0f * i - 60, 0.3f, -60});
    RunFor(1);
    car->throttle = 1;
    car->steer = 1;
    float lowest = 1;
    // The lowest value over all 360 frames is kept, since a car could tip and right itself before
    // the end.
    for (int frame = 0; frame < 6 * 60; ++frame) {
      RunFrames(1);
      lowest = std::min(lowest, (car->body->Rotation() * kUp).y);
    }
    EXPECT_GT(lowest, 0.8f);
    EXPECT_GT(car->currentSpeed, 4) << "it drives round, and does not only slide";
  }
}

// Follows one charge through its life: refused while empty, accepted when full, then refused both
// during the countdown and while the effect runs.
TEST_F(AbilitiesTest, AnUltimateWaitsForItsChargeAndTakesOneTriggerAtATime) {
  SpawnAll("stinger");
  const Ref<Ability> minify = human->GetComponent<Hero>()->ultimate;
  EXPECT_FALSE(minify->Trigger()) << "not charged at first";
  minify->cooldownPhase = 1;
  EXPECT_TRUE(minify->Trigger());
  EXPECT_FALSE(minify->Trigger()) << "its countdown runs";
  // The extra tenth of a second steps just past the delay. It also carries over, so that waiting
  // exactly the duration below ends just after the effect does.
  RunFor(minify->triggerDelay + 0.1);
  EXPECT_TRUE(minify->IsEffectActive());
  EXPECT_FALSE(minify->Trigger()) << "its effect runs";
  RunFor(minify->effectDuration);
  EXPECT_FALSE(minify->IsEffectActive());
  // The charge is used up by the trigger, and so soon after the effect's end it has hardly begun
  // to refill.
  EXPECT_LT(minify->cooldownPhase, 0.1f);
  EXPECT_FALSE(targets[0]->GetComponent<Hero>()->ultimate->Trigger()) << "not ours to trigger";
}

TEST_F(AbilitiesTest, AMagnetBoostDrivenIntoCarsHoldsThemOverItAndLetsThemDownOnTheirWheels) {
  SpawnAll("stinger");
  const Ref<Ability> magnet = Give("capture_boost");
  human->GetComponent<Hero>()->UsePowerup();
  human->throttle = 1;
  human->brake = 0;
  float highest = 0;
  RunUntil(
      [&] {
        // The condition runs again and again during the wait, so it also records the peak height,
        // which would be missed by looking only at the end.
        for (const Ref<VehicleController>& target : targets)
          highest = std::max(highest, target->body->Position().y);
        return !magnet;
      },
      magnet->effectDuration + 1);
  // The magnet's reference is null by now, as the wait ends when it is gone. Its duration was read
  // for the time limit before the wait began.
  EXPECT_GT(highest, 4) << "held up over the magnet";
  human->throttle = 0;
  // Time for the cars to drop and settle before their tilt is measured.
  RunFor(5);
  for (const Ref<VehicleController>& car : Cars()) {
    EXPECT_GT((car->body->Rotation() * kUp).y, 0.8f) << car->Object().Name() << " on its wheels";
  }
}

TEST_F(AbilitiesTest, AMegaCarRunsOnItsWheelsAtFullSpeedAndNotOnItsFloor) {
  // Starts at x -60, well to the side of the crate, with the floor reaching to z 150 ahead. Only
  // this car is spawned, so nothing stands in its way.
  human = Spawn(*net::Network::playerId, "pebble", {-60, 0.3f, -120});
  RunFor(1);
  Give("mega");
  human->GetComponent<Hero>()->UsePowerup();
  // Lets the car grow before it drives off, so that the lowest point is measured at full size.
  RunFor(0.6);
  human->throttle = 1;
  human->brake = 0;
  float lowest = human->body->Position().y;
  for (int frame = 0; frame < 2 * 60; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, human->body->Position().y);
  }
  // Its body at twice the size stands 0.2 m up on its wheels, and its floor 0.9 m above that.
  EXPECT_GT(lowest, -0.5f) << "its suspension sags as a car's does, twice as far, and no more";
  EXPECT_GT(human->currentSpeed, 30);
}

TEST_F(AbilitiesTest, CarsKnockedAboutInAGravityFieldComeDownOnTheirWheels) {
  // A knock as the field lifts them, such as a bump from the car that made it.
  for (const Vec3 spin : {Vec3{3, 0, 0}, Vec3{0, 0, 3}, Vec3{-2, 1, 2}, Vec3{2, -1, -3}}) {
    SCOPED_TRACE(testing::Message() << "spin " << spin.x << " " << spin.y << " " << spin.z);
    // Each spin gets new cars, since the last round's are destroyed below and a knock must not
    // start from a tilt left by the one before.
    SpawnAll("hatch");
    const Ref<Ability> field = Ultimate();
    field->Trigger();
    RunFor(field->triggerDelay + 1);
    for (const Ref<VehicleController>& target : targets) {
      // The spin has to reach a car in the air. On the ground its wheels would resist it and the
      // test would prove nothing.
      ASSERT_GT(target->body->Position().y, 1) << "lifted";
      target->body->SetAngularVelocity(spin);
    }
    RunFor(field->effectDuration + 6);
    for (const Ref<VehicleController>& car : Cars()) {
      EXPECT_GT((car->body->Rotation() * kUp).y, 0.8f) << car->Object().Name() << " on its wheels";
      // Cars() returned a list of its own, so destroying cars does not disturb the loop over it.
      net::Network::Scene()->DestroyNetworkObject(&car->Object());
    }
    RunFor(0.5);
  }
}

TEST_F(AbilitiesTest, APhaseAimsAtTheFarthestFreeSpotAheadAndStaysPutWhereAllAreBlocked) {
  SpawnAll("coupe");
  // The cast gives null if the coupe's ultimate is of another type, which the next line catches
  // before it is used.
  const Ref<UltimatePhasing> phase = human->GetComponent<Hero>()->ultimate.As<UltimatePhasing>();
  ASSERT_TRUE(phase);
  const Vec3 at = human->body->Position();
  const Vec3 free = phase->GetEndPosition();
  // The crate ends at z 15.5, so an end point more than 20 ahead lies behind it: something in
  // between does not shorten the phase.
  EXPECT_GT(free.z - at.z, 20) << "the whole way, past the crate";
  EXPECT_NEAR(free.x, at.x, 0.01f);
  EXPECT_NEAR(free.y, 1.2f, 0.01f) << "over the yard's floor";

  // Ground that may not be phased onto, under the car and all the way ahead.
  NetworkTest::Spawn(R"({"name": "Blocked", "layer": "StaticBlocked", "position": [0, 0, 20],
            "components": [{"type": "BoxCollider", "size": [60, 0.2, 60], "center": [0, 0.1, 0]}]})");
  // The new plate reaches from z -10 to 50 and 30 to each side, so it lies under the car and under
  // the end point found before.
  RunFrames(1);
  // With no free spot the answer is the car's own position, exactly, and not a shorter phase.
  EXPECT_EQ(phase->GetEndPosition(), human->body->Position());
}

// The first stun runs from 0 to 1.5 seconds and the second from 0.5 to 3.5. The looks at 2.5 and
// 4.5 fall after the first has ended and after both have.
TEST_F(AbilitiesTest, TwoStunsKeepTheCarDarkUntilTheLaterEnds) {
  SpawnAll("stinger");
  // Without a look in its "Chassis" slot a stun darkens the hull, when its paint has a colour.
  const Ref<Material> paint = human->hull->GetComponentInChildren<Renderer>()->OwnMaterial();
  const Color own{0.9f, 0.2f, 0.1f, 1};
  paint->SetColor(Material::kColor, own);
  SceneObject& body = human->body->Object();
  body.AddComponent<StunEffect>([](StunEffect& stun) { stun.stunTime = 1.5f; });
  RunFor(0.5);
  body.AddComponent<StunEffect>([](StunEffect& stun) { stun.stunTime = 3; });
  RunFor(2);
  EXPECT_TRUE(human->IsStunned());
  // Red must be below 0.54, which is 0.6 of the car's own 0.9. If the first stun gave the colour
  // back at its end, it would be 0.9 here.
  EXPECT_LT(paint->GetColor().r, own.r * 0.6f) << "dark while the later stun holds the car";
  RunFor(2);
  EXPECT_FALSE(human->IsStunned());
  // An exact match, so the second stun must not have taken the darkened paint for the original
  // colour.
  EXPECT_EQ(paint->GetColor(), own);
}

TEST_F(AbilitiesTest, AStunVeilsABodyThatKeepsItsModelsColoursAndLiftsTheVeilAfter) {
  SpawnAll("stinger");
  const Ref<Renderer> hull = human->hull->GetComponentInChildren<Renderer>();
  // Without a colour property the stun cannot simply darken the paint, which is the case this test
  // needs.
  ASSERT_FALSE(hull->OwnMaterial()->HasProperty(Material::kColor)) << "the paint of the model";
  // Asks the renderer for its material at each call, as a stun may change which one it uses.
  const auto cover = [&] { return hull->GetMaterial()->ToShading().repaint; };
  human->body->Object().AddComponent<StunEffect>([](StunEffect& stun) { stun.stunTime = 1.5f; });
  // Still within the 1.5 seconds of the stun. The second look, at 2.2, comes after it.
  RunFor(1.2);
  EXPECT_EQ(hull->GetMaterial()->ToShading().color, (Color{0, 0, 0, 1}));
  EXPECT_NEAR(cover().x, 0.7f, 0.01f) << "the parts of fixed colour";
  EXPECT_NEAR(cover().y, 0.7f, 0.01f) << "the bodywork";
  RunFor(1);
  EXPECT_FALSE(human->IsStunned());
  EXPECT_EQ(cover(), Vec2(0));
}

TEST_F(AbilitiesTest, APowerupHeldIsReplacedByTheNextAndOneTriggeredRunsOnWithoutItsSlot) {
  SpawnAll("stinger");
  const Ref<Hero> hero = human->GetComponent<Hero>();
  const Ref<Ability> first = Give("freeze");
  const Ref<Ability> second = Give("mega");
  // A frame passes so that the replaced power-up is really destroyed before its reference is
  // tested.
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(hero->Powerup(), second);
  hero->UsePowerup();
  // The slot is free as soon as the power-up is used, while the ability itself lives on until its
  // effect is over.
  EXPECT_FALSE(hero->HoldsPowerup());
  RunFor(1);
  EXPECT_TRUE(second->IsEffectActive());
  const Ref<Ability> third = Give("boost");
  RunFrames(1);
  EXPECT_TRUE(second) << "a triggered one is no longer in the slot";
  EXPECT_EQ(hero->Powerup(), third);
}

// With a duration of D, the second mega is used at D - 1 and the first looked at around D, when it
// would be ending by itself. Renewed, it runs to about 2D - 1, and the last wait reaches past
// that, to 2D + 1.
TEST_F(AbilitiesTest, ASecondMegaGivesTheFirstAFullDurationAndGoesWithoutGrowingTheCarAgain) {
  SpawnAll("stinger");
  const size_t sounds = engine::FindComponents<PowerupSfx>().size();
  const Ref<Hero> hero = human->GetComponent<Hero>();
  const Ref<Ability> first = Give("mega");
  hero->UsePowerup();
  RunFor(first->effectDuration - 1);
  const Ref<Ability> second = Give("mega");
  hero->UsePowerup();
  RunFor(1);
  EXPECT_FALSE(second);
  EXPECT_TRUE(first->IsEffectActive()) << "its time starts again";
  // 2 and not 4: the second mega prolongs the first and does not multiply the size or the mass
  // again.
  EXPECT_FLOAT_EQ(human->body->Object().LocalScale().x, 2);
  EXPECT_FLOAT_EQ(human->body->mass, 40'000);
  RunFor(first->effectDuration + 1);
  EXPECT_FLOAT_EQ(human->body->Object().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(human->body->mass, 1000);
  // Sounds may outlast the effect, so they get three more seconds before they are counted.
  RunFor(3);
  EXPECT_EQ(engine::FindComponents<PowerupSfx>().size(), sounds) << "neither leaves its sounds";
}

TEST_F(AbilitiesTest, TheWeightTableDrawsFromTheRowOfThePlaceAndClampsBeyondIt) {
  AddFile("assets/test_weights", R"({"type": "RandomPowerupWeights", "weights": [
      {"powerupWeights": [{"powerup": "powerups/boost", "weight": 1}]},
      {"powerupWeights": [{"powerup": "powerups/mega", "weight": 0}, {"powerup": "powerups/freeze", "weight": 5}]},
      {"powerupWeights": [{"powerup": "powerups/missile", "weight": 3}]}]})");
  const Ref<RandomPowerupWeights> table = engine::LoadAsset<RandomPowerupWeights>("test_weights");
  // Places count from 1, so place 2 reads the second row. Below 1 the first row is used, and
  // beyond the last row the last: -2 gives Boost and 5 the missile.
  const auto name = [&](int standing) { return table->GetPowerup(standing)->Object().Name(); };
  EXPECT_EQ(name(-2), "Boost");
  EXPECT_EQ(name(1), "Boost");
  // The draw is random, but this row's mega has weight 0 and cannot come up, so the result is
  // certain. The other rows hold one power-up each.
  EXPECT_EQ(name(2), "Freeze");
  EXPECT_EQ(name(5), "MissilePowerup");

  AddFile("assets/twice", R"({"type": "RandomPowerupWeights", "weights": [{"powerupWeights": [
      {"powerup": "powerups/boost", "weight": 1}, {"powerup": "powerups/boost", "weight": 2}]}]})");
  engine::LoadAsset<RandomPowerupWeights>("twice");
  // Naming a power-up twice in one row is reported while the table loads, so nothing needs to be
  // drawn from it.
  const std::vector<std::string> errors = TakeEngineErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("twice in one row"));
}

TEST_F(AbilitiesTest, ArmorTakesDamageFirstAndNoHealthKnocksOutUntilRepaired) {
  SpawnAll("stinger");
  DestroyableObject& health = *human->body->Object().GetComponent<DestroyableObject>();
  health.armor = 20;
  // Of 30 damage the armor takes its 20 and the health the other 10, from 100 to 90.
  health.TakeDamage(30);
  EXPECT_FLOAT_EQ(health.armor, 0);
  EXPECT_FLOAT_EQ(health.health, 90);

  // Exactly the health that is left, so 0 itself already counts as knocked out. The stun comes
  // with it.
  health.TakeDamage(90);
  EXPECT_TRUE(health.IsKnockedOut());
  EXPECT_TRUE(human->IsStunned());
  health.TakeDamage(10);
  EXPECT_FLOAT_EQ(health.health, 0) << "a knocked-out car takes no more";
  // Once the delay is over the car is back at full health at once, and its stun is lifted too.
  RunFor(health.repairDelayKO.Value() + 0.1);
  EXPECT_FALSE(health.IsKnockedOut());
  EXPECT_FLOAT_EQ(health.health, 100);
  EXPECT_FALSE(human->IsStunned());

  human->body->Object().AddComponent<ShieldEffect>();
  health.TakeDamage(50);
  EXPECT_FLOAT_EQ(health.health, 100) << "a shield keeps it off";
}

// What a hit shows on the bars: a flash of white and back, and on the local car below a third of
// its health a red pulse, which stops once repair has passed the third. A rival's bar never pulses.
TEST_F(AbilitiesTest, AHitFlashesTheHealthBarAndLowHealthPulsesRedOnOurCarAlone) {
  SpawnAll("stinger");
  // Finds a car's bar by the hull it follows and by its name, since a car can have other floaters.
  // Entries may be null, and the cast to an image is made only after the name has matched.
  const auto bar = [](const VehicleController& car) -> Ref<engine::Image> {
    for (const Ref<Floater>& floater : FloaterRenderer::Floaters()) {
      if (floater && floater->target == car.hull &&
          floater->Object().Name().starts_with("HealthBar")) {
        return floater.As<FloaterImage>()->image;
      }
    }
    return nullptr;
  };
  const Ref<engine::Image> ours = bar(*human);
  const Ref<engine::Image> theirs = bar(*targets[0]);
  // Both colours are read just below and serve as the rest state, so they must be taken before any
  // damage.
  ASSERT_TRUE(ours && theirs);
  const Color ourColour = ours->color;
  const Color theirColour = theirs->color;
  DestroyableObject& our = *human->body->Object().GetComponent<DestroyableObject>();
  DestroyableObject& their = *targets[0]->body->Object().GetComponent<DestroyableObject>();

  // Ours falls to 90, above a third, and the rival's to 20, below it. So only the rival has low
  // health here, and its colour must still return to rest after the flash.
  our.TakeDamage(10);
  their.TakeDamage(80);
  RunFor(0.1);
  EXPECT_GT(ours->color.b, 0.9f) << "white at the height of the flash";
  EXPECT_GT(theirs->color.g, 0.9f);
  RunFor(0.2);
  EXPECT_EQ(ours->color, ourColour) << "and back";
  EXPECT_EQ(theirs->color, theirColour) << "a rival's does not pulse";

  // Brings our car down to about 20 of 100, below the third at which the pulse starts. The wait
  // lets the white flash pass first.
  our.TakeDamage(70);
  RunFor(0.3);
  EXPECT_GT(ours->color.r, ours->color.g + 0.3f) << "red below a third";
  // Repair runs after its delay at its speed, up past the third.
  RunFor(our.repairDelay.Value() + (0.34f * 100 - our.health) / our.repairSpeed.Value() + 0.1);
  // The wait above aims at 34, just over a third of 100. With 20 health and a repair speed of 10 a
  // second that is 14 / 10 = 1.4 seconds after the delay, and a tenth more.
  EXPECT_GT(our.health, 33);
  EXPECT_EQ(ours->color, ourColour) << "the pulse stops";
}

TEST_F(AbilitiesTest, ABoxHandsOurCarAPowerupByItsPlaceAndComesBack) {
  SpawnAll("stinger");
  // The box stands at z 6, between the human at 0 and the targets at 9, so driving straight on
  // reaches it first.
  const Ref<Collectible> box =
      engine::Instantiate(engine::LoadTemplate("arena/powerup_box"), {0, 0, 6}, {})
          ->GetComponentInChildren<Collectible>();
  RunFrames(2);
  EXPECT_EQ(box->GetState(), Collectible::State::Ready);
  // Its sounds, beside it, are its own.
  ASSERT_TRUE(box->collectSfx);
  EXPECT_FALSE(box->collectSfx->IsPlaying());
  human->throttle = 1;
  human->brake = 0;
  // Stops in the moment the slot is filled, so the box's state and sound are read right after it
  // was taken.
  RunUntil([&] { return human->GetComponent<Hero>()->HoldsPowerup(); }, 3);
  EXPECT_EQ(box->GetState(), Collectible::State::WaitingForRespawn);
  EXPECT_TRUE(box->collectSfx->IsPlaying());
  EXPECT_EQ(box->owner, *net::Network::playerId);
  // The delay is counted from the pickup, and the extra tenth steps past it.
  RunFor(box->respawnDelay + 0.1);
  EXPECT_EQ(box->GetState(), Collectible::State::Ready);
}

TEST_F(AbilitiesTest, APropSlowsACarThatKnocksItFlatUnlessShieldedAndStandsUpAgain) {
  SpawnAll("stinger");
  // The car's speed in the frame that it knocks a prop over, from a run up at 20 m/s.
  const auto knock = [&](float x) {
    const Ref<DestroyableLevelObject> prop =
        engine::Instantiate(engine::LoadTemplate("arena/knockable"), {x, 0, 20}, {})
            ->GetComponent<DestroyableLevelObject>();
    // Puts the car 6 before the prop, level and at a known speed, so that both runs start alike.
    // At x -20 or 20 the path is clear of the crate and the targets.
    human->body->SetPosition({x, 0.3f, 14});
    human->body->SetRotation({});
    human->body->SetVelocity({0, 0, 20});
    human->throttle = 1;
    human->brake = 0;
    RunUntil([&] { return prop->IsDestroyed(); }, 2);
    // Read as soon as the prop is down, before the throttle can win the lost speed back.
    return std::pair(prop, human->body->Velocity().z);
  };
  const auto [plain, slowed] = knock(-20);
  // Knocked over, the prop is flattened to a z scale of 20, and standing again it has 100.
  EXPECT_FLOAT_EQ(plain->Object().LocalScale().z, 20);
  human->body->Object().AddComponent<ShieldEffect>();
  // Uses a second prop on the other side, since the first still lies flat. The shield added just
  // before is the only intended difference.
  const auto [other, kept] = knock(20);
  EXPECT_LT(slowed, kept * 0.8f) << "a shield keeps the speed";
  RunFor(4.2);
  EXPECT_FALSE(plain->IsDestroyed());
  EXPECT_FLOAT_EQ(plain->Object().LocalScale().z, 100);
}

TEST_F(AbilitiesTest, GrassDragsACarOnlyWhileItIsInside) {
  SpawnAll("stinger");
  const Ref<Grass> grass = engine::Instantiate(engine::LoadTemplate("arena/grass"), {0, 0, 0}, {})
                               ->GetComponent<Grass>();
  // No frame has run since the grass was placed around the car, so this is still the drag without
  // it.
  const float drag = human->body->drag;
  RunFrames(3);
  EXPECT_GT(human->body->drag, drag);
  human->body->SetPosition({40, 0.3f, 0});
  RunFrames(3);
  EXPECT_FLOAT_EQ(human->body->drag, drag);
  // Three frames after the car left, the grass has not yet risen to its full height of 1.
  EXPECT_LT(grass->Height(), 1) << "pressed down while the car stood in it";
}

/// A car of another peer, sent by `peer` as its network scene would: owned by `owner`.
void ReceiveCar(test::TestPeer& peer, net::PlayerId owner, Vec3 at, net::ComponentId first) {
  const engine::Template<> prefab = engine::LoadTemplate("racing/cars/stinger");
  // A copy of our own tells how many components it has, and what they would send as they are made.
  const Ref<SceneObject> probe = engine::Instantiate(prefab);
  // The order of this list matters: the create data is written in it and the ids below are handed
  // out in it.
  const auto components = probe->GetComponentsInChildren<net::NetworkComponent>();
  const auto count = components.size();
  net::NetworkWriter createData;
  for (const Ref<net::NetworkComponent>& component : components)
    component->SerializeCreate(createData);
  // Removed at once, so that the copy is not found in the scene beside the car that the packet
  // creates.
  probe->DestroyNow();
  // The components get the ids from `first` upwards and the object the one after them. With 5
  // components and first at 0x100, they take 0x100 to 0x104 and the object 0x105.
  net::CreateObjectPacket packet{.id = first + static_cast<int>(count),
                                 .owner = owner,
                                 .prefab = net::Network::Prefabs().GetPrefabId(prefab),
                                 .position = at,
                                 .data = createData.Data()};
  for (size_t i = 0; i < count; ++i) packet.componentIds.push_back(first + static_cast<int>(i));
  peer.Send(packet);
}

// Finds a received car by the `first` given to ReceiveCar. This works as long as the controller is
// the first network component of its car; otherwise the cast gives null.
Ref<VehicleController> CarWithId(net::ComponentId id) {
  return net::Network::Scene()->GetNetworkComponentById(id).As<VehicleController>();
}

TEST_F(AbilitiesTest, AnotherPeersUltimatePlaysHereFromItsFlagAndOnlyFromItsOwner) {
  SpawnAll("stinger");
  test::TestPeer& peer = AddPeer();
  // The top byte holds the player and the rest a number of its own: player 2 would give
  // 0x02000100. The shift is done before the or.
  const net::ComponentId first = peer.playerId << 24 | 0x100;
  ReceiveCar(peer, peer.playerId, {0, 0.3f, -12}, first);
  // Someone else's, which the peer may not speak for.
  ReceiveCar(peer, 77, {8, 0.3f, -12}, first + 0x1000);
  Deliver();
  const Ref<VehicleController> theirs = CarWithId(first);
  ASSERT_TRUE(theirs);
  const Ref<Ability> minify = theirs->GetComponent<Hero>()->ultimate;
  ASSERT_TRUE(minify);
  // Copied before the effect, to compare with both during it and after.
  const Vec3 size = human->body->Object().LocalScale();

  // A single byte is the ability's whole state: 1 starts the effect here and 0 ends it.
  peer.SendUpdate(minify->id, engine::Bytes{1}, net::DeliveryMethod::ReliableOrdered);
  Deliver();
  RunFor(minify->triggerDelay + 0.8);
  EXPECT_TRUE(minify->IsEffectActive());
  EXPECT_FLOAT_EQ(human->body->Object().LocalScale().x, size.x * 0.5f);
  peer.SendUpdate(minify->id, engine::Bytes{0}, net::DeliveryMethod::ReliableOrdered);
  Deliver();
  RunFor(1);
  EXPECT_FALSE(minify->IsEffectActive());
  EXPECT_EQ(human->body->Object().LocalScale(), size);

  // A start and its end that come before the trigger delay is out still start and end it.
  peer.SendUpdate(minify->id, engine::Bytes{1}, net::DeliveryMethod::ReliableOrdered);
  // Both updates arrive in one delivery and in this order, so the effect is told to end while its
  // countdown still runs. It must not stay on afterwards.
  peer.SendUpdate(minify->id, engine::Bytes{0}, net::DeliveryMethod::ReliableOrdered);
  Deliver();
  RunFor(2);
  EXPECT_FALSE(minify->IsEffectActive());
  EXPECT_EQ(human->body->Object().LocalScale(), size);

  const Ref<VehicleController> foreign = CarWithId(first + 0x1000);
  // The car itself is accepted although its owner is 77. What must be ignored is the update, which
  // comes from a peer that does not own the ability.
  ASSERT_TRUE(foreign);
  const Ref<Ability> spoofed = foreign->GetComponent<Hero>()->ultimate;
  peer.SendUpdate(spoofed->id, engine::Bytes{1}, net::DeliveryMethod::ReliableOrdered);
  Deliver();
  RunFor(1);
  EXPECT_FALSE(spoofed->IsEffectActive());
}

TEST_F(AbilitiesTest, OurPowerupReachesTheOtherPeer) {
  SpawnAll("stinger");
  test::TestPeer& peer = AddPeer();
  const Ref<Ability> boost = Give("boost");
  Deliver();
  const auto boostPrefab =
      net::Network::Prefabs().GetPrefabId(engine::LoadTemplate("powerups/boost"));
  const auto created = peer.Received<net::CreateObjectPacket>();
  // Looks for the boost by its prefab and its owner, as the peer may have been sent other objects
  // too.
  EXPECT_TRUE(std::ranges::any_of(created, [&](const net::CreateObjectPacket& packet) {
    return packet.prefab == boostPrefab && packet.owner == *net::Network::playerId;
  }));
  // Counted before the use, so that the growth below comes from the trigger and not from earlier
  // traffic.
  const size_t updates = peer.Received<net::SceneUpdatePacket>().size();
  human->GetComponent<Hero>()->UsePowerup();
  Deliver();
  EXPECT_GT(peer.Received<net::SceneUpdatePacket>().size(), updates);
  RunFor(boost->effectDuration + 1);
  Deliver();
  EXPECT_FALSE(boost);
  EXPECT_FALSE(peer.Received<net::DestroyObjectPacket>().empty());
}

// The cars that a snowball held stand round it when it lets them go: eight metres out, evenly
// spaced, five over the ground below, each facing out. A capture told of another ball, or told
// twice, changes nothing.
TEST_F(AbilitiesTest, ASnowballSetsTheCarsItHeldDownInARingAroundIt) {
  SpawnAll("stinger");
  const Ref<VehicleController> third = Spawn(kBot + 2, "coupe", {0, 0.3f, -12});
  RunFor(1);
  test::TestPeer& peer = AddPeer();
  const Ref<Snowball> ball =
      net::Network::Scene()
          ->Instantiate(*net::Network::playerId, engine::LoadTemplate("powerups/parts/snowball"),
                        {.position = {0, 1, 60}})
          ->GetComponent<Snowball>();
  RunFrames(2);
  // The first byte that the ball serializes is the number of cars it holds, which also reveals a
  // car counted twice.
  const auto held = [&] {
    net::NetworkWriter writer;
    ball->Serialize(writer);
    return static_cast<int>(writer.Data()[0]);
  };
  peer.Send(Snowball::CaptureStateChangedEvent{ball->id + 1, kBot});
  Deliver();
  EXPECT_FALSE(ball->Holds(targets[0]->Object())) << "another ball's capture";
  const std::vector<Ref<VehicleController>> cars{targets[0], targets[1], third};
  for (const Ref<VehicleController>& car : cars) {
    peer.Send(Snowball::CaptureStateChangedEvent{ball->id, car->owner});
  }
  peer.Send(Snowball::CaptureStateChangedEvent{ball->id, kBot});
  Deliver();
  // The ring is measured only if all three are held, since a car left out would fail below for
  // another reason.
  for (const Ref<VehicleController>& car : cars) ASSERT_TRUE(ball->Holds(car->Object()));
  EXPECT_EQ(held(), 3) << "each car once";

  ball->FreeAllPlayers();
  const Vec3 centre = ball->Object().GetComponent<RigidBody>()->Position();
  std::vector<Vec3> outwards;
  for (const Ref<VehicleController>& car : cars) {
    SCOPED_TRACE(car->Object().Name());
    EXPECT_FALSE(ball->Holds(car->Object()));
    const Vec3 at = car->body->Position();
    // The height is left out, so the distance of 8 is measured along the ground.
    const Vec3 out{at.x - centre.x, 0, at.z - centre.z};
    EXPECT_NEAR(Length(out), 8, 0.01f);
    // The height counts from the yard's floor at 0 and not from the ball, which was placed at 1.
    EXPECT_NEAR(at.y, 5, 0.05f) << "over the yard";
    // A cosine of 0.99 allows about 8 degrees between the car's nose and the line from the centre.
    EXPECT_GT(Dot(car->body->Object().Forward(), Normalized(out)), 0.99f) << "facing out";
    EXPECT_FALSE(car->body->IsKinematic());
    outwards.push_back(Normalized(out));
  }
  // Three cars evenly spaced are 120 degrees apart, and the cosine of 120 degrees is -0.5.
  EXPECT_NEAR(Dot(outwards[0], outwards[1]), -0.5f, 0.01f) << "a third of a turn apart";
  EXPECT_NEAR(Dot(outwards[1], outwards[2]), -0.5f, 0.01f);
}

// Test names may hold only letters, digits and underscores, so "portal boost" runs as
// portal_boost.
INSTANTIATE_TEST_SUITE_P(, EveryAbility, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  std::ranges::replace(name, ' ', '_');
  return name;
});

}  // namespace
}  // namespace game
