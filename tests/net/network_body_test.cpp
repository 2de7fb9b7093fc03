/*
 * Checks how a rigid body is replicated between the local player and one scripted peer. Bodies
 * come from Place(); for those we own, the tests read the records that reach the peer, and for the
 * peer's they feed states in through Correct() or a handwritten packet. Several tests then watch
 * ownership change hands by touch or by time.
 */
#include "net/bodies/network_body.h"

#include "engine/physics/rigid_body.h"
#include "net/bodies/body_dirty_bits.h"
#include "net/bodies/network_body_2d.h"
#include "net/scene/network_utils.h"
#include "support/network_fixture.h"

namespace net {
namespace {

using engine::Distance;
using engine::Ref;
using engine::RigidBody;
using engine::Vec2;
using engine::Vec3;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Bits = BodyDirtyBits;

class NetworkBodyTest : public test::NetworkTest {
 protected:
  NetworkBodyTest() {
    // Joining before the peer is added makes us player 1 and the peer player 2, the owner numbers
    // used below.
    JoinSession();
    peer = &AddPeer();
  }

  // The "Model" child lets tests tell the smoothed position from the simulated one. The body is
  // moved before it is registered, so the scene first meets it in place.
  Ref<NetworkComponent> Place(const char* type, PlayerId owner, Vec3 position) {
    const auto component = Spawn<NetworkComponent>(fmt::format(R"({{
      "components": [{{"type": "RigidBody", "useGravity": false, "angularDrag": 0}},
                     {{"type": "SphereCollider"}}, {{"type": "{}", "owner": {}}}],
      "children": [{{"name": "Model", "components": [{{"type": "SyncTransform", "target": ".."}}]}}]}})",
                                                               type, owner));
    BodyOf(component).SetPosition(position);
    Network::Scene()->RegisterComponent(*component);
    return component;
  }

  static RigidBody& BodyOf(const Ref<NetworkComponent>& one) {
    return *one->GetComponent<RigidBody>();
  }

  /// Runs for a while and returns the dirty bits of each record sent for the component.
  std::vector<int> BitsSent(const Ref<NetworkComponent>& component, double seconds) {
    peer->inbox.clear();
    RunFor(seconds);
    std::vector<int> sent;
    for (const SceneUpdatePacket& update : peer->Received<SceneUpdatePacket>()) {
      // Only the first record of a packet is read, so a component whose record comes second goes
      // unseen.
      NetworkReader reader(update.data);
      if (reader.Get<ComponentId>() == component->id) sent.push_back(reader.Get<std::uint8_t>());
    }
    return sent;
  }

  // Sends one state as the peer, turned 90 degrees about y, and delivers it at once. The fields
  // must match the bits and keep this order, since nothing else in the record tells them apart.
  void Correct(const Ref<NetworkComponent>& body, Vec3 position, Vec3 velocity = {}) {
    NetworkWriter state;
    state.Put<std::uint8_t>(Bits::Position | Bits::Rotation | Bits::Velocity);
    NetworkUtils::PutCompressed(state, position);
    NetworkUtils::PutNormalized(state, engine::FromEuler({0, 90, 0}));
    NetworkUtils::PutCompressed(state, velocity);
    peer->SendUpdate(body->id, state.Data());
    Deliver();
  }

  test::TestPeer* peer;
};

TEST_F(NetworkBodyTest, OwnerSendsOnlyWhatHasDrifted) {
  const auto body = Place("NetworkBody", 1, {5, 0, 0});
  EXPECT_THAT(BitsSent(body, 2), ElementsAre(Bits::Position | Bits::Rotation));
  BodyOf(body).SetPosition({5.3f, 0, 0});
  // Moving 0.3 units is enough to be sent but turning 0.4 degrees is not; the 0.6 below is.
  BodyOf(body).SetRotation(engine::FromEuler({0, 0.4f, 0}));
  EXPECT_THAT(BitsSent(body, 1), ElementsAre(Bits::Position));
  BodyOf(body).SetRotation(engine::FromEuler({0, 0.6f, 0}));
  EXPECT_THAT(BitsSent(body, 1), ElementsAre(Bits::Rotation));
  BodyOf(body).SetVelocity({10, 0, 0});
  // Steady motion is not sent every frame: 40 units in 4 seconds take ten records.
  EXPECT_EQ(BitsSent(body, 4).size(), 10u);
}

TEST_F(NetworkBodyTest, CorrectionIsCarriedForwardWithinLimitsAndTheModelGlidesAfterIt) {
  const auto body = Place("NetworkBody", 2, {0, 0, 0});
  const Ref<engine::SceneObject> model = body->Object().Find("Model");
  Correct(body, {8, 0, 0});
  EXPECT_LT(Distance(BodyOf(body).Position(), {8, 0, 0}), 0.01);
  // The body jumps at once, but the model starts from its old place and covers about 4.3 of the 8
  // units in 0.3 seconds.
  EXPECT_LT(Distance(model->Position(), {0, 0, 0}), 0.01);
  EXPECT_LT(engine::Angle(model->Forward(), engine::kForward), 0.1);
  RunFor(0.3);
  EXPECT_NEAR(model->Position().x, 4.3, 0.3);
  RunFor(3);
  EXPECT_NEAR(model->Position().x, 8, 0.01);
  EXPECT_LT(engine::Angle(model->Forward(), engine::kRight), 0.5);

  Correct(body, {0, 0, 0}, {0, 0, 20});  // the peer's frame number is seconds behind by now
  // Without the cap, over three seconds of travel at 20 would carry the body more than 60 units.
  EXPECT_NEAR(BodyOf(body).Position().z, 20 * Network::MaxPredictionTime, 0.01);
}

TEST_F(NetworkBodyTest, StaleOrUnusableStateNeverReachesTheBody) {
  const auto body = Place("NetworkBody", 2, {0, 0, 0});
  Correct(body, {1, 0, 0});
  --peer->frame;
  Correct(body, {2, 0, 0});
  // The infinite velocity spoils the whole state, so its valid position must not be applied
  // either.
  Correct(body, {3, 0, 0}, {engine::kInfinity, 0, 0});
  Correct(body, {1e18f, 0, 0});
  EXPECT_NEAR(BodyOf(body).Position().x, 1, 0.01);
  EXPECT_EQ(BodyOf(body).Velocity(), Vec3(0));
}

TEST_F(NetworkBodyTest, WhoeverHitsTheBallTakesItAndOutlastsItsFormerOwner) {
  const auto ball = Place("NetworkBody", 2, {3, 0, 0});
  ball->allowOwnershipTransfer = true;
  BodyOf(Place("NetworkBody", 1, {0, 0, 0})).SetVelocity({5, 0, 0});
  RunUntil([&] { return ball->IsLocalPlayer(); });
  // Just after the takeover the former owner's states are ignored, or this one would pull the ball
  // back.
  Correct(ball, {-50, 0, 0});
  EXPECT_GT(BodyOf(ball).Position().x, 0);
  EXPECT_THAT(BitsSent(ball, 0.9), AllOf(Not(IsEmpty()), Each(Bits::kAll)));

  // 0.9 + 0.2 seconds after the takeover, the former owner's state counts again and returns the
  // ball to it.
  RunFor(0.2);
  Correct(ball, {-50, 0, 0});
  EXPECT_EQ(ball->owner, 2);
  EXPECT_NEAR(BodyOf(ball).Position().x, -50, 0.01) << "though its frame is older than ours";
}

TEST_F(NetworkBodyTest, PlanarBodyTravelsInPlainFloatsAndIsTakenByTouch) {
  const auto puck = Place("NetworkBody2D", 2, {0, 0, 7});
  puck->allowOwnershipTransfer = true;
  Correct(Place("NetworkBody", 2, {}), {0, 90, 0});
  RunFor(1);
  NetworkWriter state;
  state.Put<std::uint8_t>(Bits::Position | Bits::Rotation | Bits::Velocity);
  // The planar record has no depth, so the body must keep its own z of 7.
  state.Put<Vec2>({3, 0});
  state.Put<float>(30);
  state.Put<Vec2>({-2, 0});
  peer->SendUpdate(puck->id, state.Data());
  Deliver();
  // 3 has become 2.9, which is 0.05 seconds of travel at -2.
  EXPECT_LT(Distance(BodyOf(puck).Position(), {2.9f, 0, 7}), 0.001);
  EXPECT_NEAR(engine::ToEuler(BodyOf(puck).Rotation()).z, 30, 0.01);
  EXPECT_NEAR(engine::DeltaAngle(0, puck->Object().Find("Model")->Euler().z), 0, 0.01);

  // The puck still drifts at -2, so it runs into this local body during the 2 seconds below.
  Place("NetworkBody2D", 1, {0, 0, 7});
  EXPECT_EQ(BitsSent(puck, 2).at(0), Bits::kAll);
  EXPECT_EQ(puck->owner, 1);
}

}  // namespace
}  // namespace net
