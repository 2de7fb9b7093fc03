/*
 * Records the contact callbacks that colliders and bodies receive, and compares the resulting
 * strings with what the motion should have caused. A test places an Ear on the object that is to
 * listen, then advances the physics step by step and reads the ear's notes. The last test turns
 * the callbacks against the simulation by destroying objects or throwing from inside them.
 */
#include "engine/physics/contact_listener.h"
#include "physics_test.h"

namespace engine {
namespace {

/// Notes what it hears: '(' and ')' for a collision's enter and exit, '[' and ']' for a trigger's.
class Ear : public Component, public ContactListener {
 public:
  void OnCollisionEnter(const Collision& collision) override {
    // Only an enter fills these in, so they keep the values of the latest collision begun.
    impulse = collision.impulse;
    normal = collision.contacts.front().normal;
    own = collision.ownCollider;
    Hear('(', *collision.collider);
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision& collision) override { Hear(')', *collision.collider); }
  void OnTriggerEnter(Collider& other) override { Hear('[', other); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Hear(']', other); }

  std::string heard;
  int stays = 0;
  Vec3 impulse;
  Vec3 normal;
  Ref<Collider> own;
  std::function<void(Collider&)> react;

 private:
  // The sign is noted before the reaction runs, and nothing of the ear is touched afterwards, as
  // the reaction may have destroyed it.
  void Hear(char sign, Collider& other) {
    heard += sign;
    if (react) react(other);
  }
};

class ContactTest : public PhysicsTest {
 protected:
  static Ref<Ear> Listen(Ref<Component> at) { return at->Object().AddComponent<Ear>(); }

  static Ref<Ear> AddGate(Vec3 position, Vec3 size) {
    const Ref<BoxCollider> gate = test::AddBox(position, size);
    gate->SetTrigger(true);
    return Listen(gate);
  }
};

TEST_F(ContactTest, ColliderAndItsBodyBothHearOfACollision) {
  const Ref<Ear> floor = Listen(AddFloor());
  const Ref<RigidBody> body = SceneObject::Create("Body")->AddComponent<RigidBody>();
  body->mass = 100;
  // Half the box's height is 0.5, so it starts 0.02 above the floor.
  body->SetPosition({0, 0.52f, 0});
  body->SetVelocity({0, -4, 0});
  const Ref<BoxCollider> foot = test::AddBox(body->Position(), Vec3(1));
  // The collider sits on a child object, so the body hears of contacts through a collider that is
  // not its own component.
  foot->Object().SetParent(body->Object());
  const Ref<Ear> atBody = Listen(body);
  const Ref<Ear> atFoot = Listen(foot);
  Step(12);
  body->SetVelocity({0, 9, 0});
  Step(5);

  for (const Ref<Ear>& ear : {floor, atBody, atFoot}) {
    EXPECT_EQ(ear->heard, "()");
    EXPECT_GE(ear->stays, 9);
  }
  EXPECT_EQ(atBody->own, foot);
  // Stopping 100 kg at 4 m/s takes 400; the rest matches the 0.39 m/s that gravity adds to the
  // fall.
  EXPECT_THAT(atBody->impulse, IsNear(Vec3(0, 439, 0), 5));
  // The normal points towards the listener's side, so body and floor get opposite ones.
  EXPECT_THAT(atBody->normal, IsNear(kUp, 0.01f));
  EXPECT_THAT(floor->normal, IsNear(-kUp, 0.01f));
}

TEST_F(ContactTest, ThinTriggerCatchesWhatPassesButNotWhatTeleports) {
  const Ref<Ear> gate = AddGate({0, 0, 10.2f}, {20, 4, 0.02f});
  const Ref<SceneObject> walker = test::AddBox({5, 0, 0}, Vec3(0.05f))->Object();
  for (int i = 0; i < 40; ++i) {
    RunFrames();
    // The gate spans z = 10.19 to 10.21. The walker reaches 10.025 in one frame and starts at
    // 10.475 in the next, so no frame finds the two overlapping.
    walker->SetPosition(walker->Position() + kForward * 0.5f);
  }
  EXPECT_EQ(gate->heard, "[]");

  const Ref<RigidBody> body = AddFloatingBox({});
  body->SetVelocity({0, 0, 150});
  Step(6);
  EXPECT_EQ(gate->heard, "[][]");

  body->SetVelocity({});
  // Setting the body's position is a jump: it lies clear of the gate before and after, and what is
  // between doesn't count.
  body->SetPosition({0, 0, 11.5f});
  Step();
  body->SetPosition({0, 0, 9});
  Step(2);
  EXPECT_EQ(gate->heard, "[][]");
}

TEST_F(ContactTest, TriggerReportsShapesNotTheirBoundsAndIgnoresScenery) {
  AddFloor();
  const Ref<Ear> gate = AddGate({}, {10, 4, 1});
  gate->Object().SetEuler({0, 45, 0});
  // The turned gate's bounds reach 5.5 * 0.707 = 3.9 along x and z, so they hold this body though
  // the gate itself doesn't. The floor, which the gate does cut, must stay unheard too.
  const Ref<RigidBody> body = AddFloatingBox({3, 1, 3});
  Step(2);
  EXPECT_EQ(gate->heard, "");
  body->SetPosition({0, 1, 0});
  Step(2);
  // Changing layer and size inside the gate must not read as leaving and entering again.
  body->Object().SetLayer(LayerNamed("PhasingVehicle"));
  body->Object().SetLocalScale(Vec3(0.5f));
  Step(2);
  EXPECT_EQ(gate->heard, "[");
  body->SetDetectCollisions(false);
  Step();
  EXPECT_EQ(gate->heard, "[]");
}

TEST_F(ContactTest, GhostPassesThroughCarsButNotThroughWalls) {
  const Ref<RigidBody> ghost = AddFloatingBox({});
  const Ref<RigidBody> car = AddFloatingBox({3, 0, 0});
  ghost->Object().SetLayer(LayerNamed("PhasingVehicle"));
  car->Object().SetLayer(LayerNamed("Vehicle"));
  test::AddBox({8, 0, 0}, {1, 9, 9})->Object().SetLayer(LayerNamed("StaticBackground"));
  ghost->SetVelocity({10, 0, 0});
  Step(60);
  // The wall's face is at 7.5 and the ghost's half width is 0.5, so it comes to rest at 7.
  EXPECT_NEAR(ghost->Position().x, 7, 0.05f);
  EXPECT_EQ(car->Position(), Vec3(3, 0, 0));
}

TEST_F(ContactTest, ListenersMayDestroyEitherSideOrThrow) {
  const std::function<void(Ear&, Collider&)> reactions[] = {
      [](Ear& ear, Collider&) { ear.Object().DestroyNow(); },
      [](Ear& ear, Collider&) { ear.Object().Destroy(); },
      [](Ear& ear, Collider&) { ear.GetComponent<RigidBody>()->DestroyComponentNow(); },
      [](Ear& ear, Collider&) { ear.GetComponent<Collider>()->DestroyComponentNow(); },
      [](Ear&, Collider& other) { other.Object().DestroyNow(); }};
  for (const auto& reaction : reactions) {
    RestartWorld();
    AddFloor();
    AddGate({}, Vec3(3));
    test::AddBoxBody({0, 1.45f, 0});
    // The lower box starts slightly sunk into the floor and the upper box, and inside the gate, so
    // several contacts are waiting when the first reaction strikes.
    const Ref<Ear> ear = Listen(test::AddBoxBody({0, 0.49f, 0}));
    // A second ear on the same object is still due its calls when the first has destroyed
    // something.
    Listen(ear);
    int calls = 0;
    ear->react = [&](Collider& other) {
      if (calls++ == 0) reaction(*ear, other);
    };
    // Long enough for several steps within one frame, unlike Step().
    world->RunFrame(0.09);
    Step(5);
    EXPECT_GE(calls, 1);
    // The reaction refers to locals of this round, so the world has to end before they do.
    world.reset();
  }

  RestartWorld();
  AddFloor();
  const Ref<Ear> thrower = Listen(test::AddBoxBody({0, 0.49f, 0}));
  const Ref<Ear> next = Listen(thrower);
  thrower->react = [](Collider&) { throw std::runtime_error("oops"); };
  Step();
  // The exception is logged once and the next listener still gets its call.
  EXPECT_EQ(next->heard, "(");
  EXPECT_EQ(TakeEngineErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
