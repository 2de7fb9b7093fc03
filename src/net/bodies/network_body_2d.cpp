/*
 * Replicates a body that is locked to the XY plane. On the sending side a countdown of physics
 * steps leads to a drift check, whose result in `networkBitsDirty` selects the fields that
 * `Serialize` writes. On the receiving side `Deserialize` drops records no newer than the last
 * one, then moves the body and hands the jump to its smoothed followers. `lastNetworkState` serves
 * both sides, as the baseline for drift and as the filler for fields that a record leaves out.
 */
#include "net/bodies/network_body_2d.h"

#include "engine/physics/collider.h"
#include "net/bodies/body_dirty_bits.h"
#include "net/bodies/planar_body.h"
#include "net/scene/network_scene.h"
#include "net/scene/received_values.h"
#include "net/session/network.h"

namespace net {
namespace {

using engine::Vec2;
using Bits = BodyDirtyBits;

// At 10 units a second a body is carried forward by at most 0.5 units, however old the packet is.
constexpr float kMaxPredictionSeconds = 0.05f;

Vec2 ReadVector(NetworkReader& reader) { return Usable(engine::Vec3(reader.Get<Vec2>(), 0)); }
float ReadAngle(NetworkReader& reader) { return Usable(engine::Vec3(0, 0, reader.GetFinite())).z; }
float DistanceSquared(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

}  // namespace

void NetworkBody2D::OnCreate() {
  myBody = GetComponent<engine::RigidBody>();
  if (!myBody) throw std::logic_error("a NetworkBody2D needs a RigidBody beside it");
  PlanarBody::MakePlanar(*myBody);
}

void NetworkBody2D::OnPhysicsStep() {
  framesUntilSend = std::max(framesUntilSend - 1, 0);
  if (framesUntilSend > 0 || !IsLocalPlayer()) return;
  framesUntilSend = sendDelay;
  // A body just taken over sends every field, even if it sleeps and `DriftedFields` would return
  // 0.
  networkBitsDirty = std::exchange(wasJustTaken, false) ? Bits::kAll : DriftedFields();
}

std::uint8_t NetworkBody2D::DriftedFields() const {
  if (myBody->IsSleeping()) return 0;
  const PlanarBody body(*myBody);
  // The baseline is the last state sent or applied, not the last check, so slow drift adds up
  // until it counts.
  const BodyState& sent = lastNetworkState;
  return BodyDrift{.positionSquared = DistanceSquared(body.Position(), sent.position),
                   .degrees = std::abs(body.Rotation() - sent.rotation),
                   .velocitySquared = DistanceSquared(body.Velocity(), sent.velocity),
                   .spin = std::abs(body.AngularVelocity() - sent.angularVelocity)}
      .DirtyBits();
}

// A field left out keeps its old baseline in `sent`. The order of the fields must match
// `ReadState`, since the bits tell only which ones are present.
void NetworkBody2D::Serialize(NetworkWriter& writer) {
  const PlanarBody body(*myBody);
  BodyState& sent = lastNetworkState;
  const auto bits = sent.dirtyBits = static_cast<std::uint8_t>(networkBitsDirty);
  writer.Put<std::uint8_t>(bits);
  if (bits & Bits::Position) writer.Put<Vec2>(sent.position = body.Position());
  if (bits & Bits::Rotation) writer.Put<float>(sent.rotation = body.Rotation());
  if (bits & Bits::Velocity) writer.Put<Vec2>(sent.velocity = body.Velocity());
  if (bits & Bits::AngularVelocity)
    writer.Put<float>(sent.angularVelocity = body.AngularVelocity());
  lastAppliedFrame = Network::Scene()->Frame();
}

NetworkBody2D::BodyState NetworkBody2D::ReadState(NetworkReader& reader) const {
  BodyState state = lastNetworkState;
  const auto bits = state.dirtyBits = reader.Get<std::uint8_t>();
  if (bits & Bits::Position) state.position = ReadVector(reader);
  if (bits & Bits::Rotation) state.rotation = ReadAngle(reader);
  if (bits & Bits::Velocity) state.velocity = ReadVector(reader);
  if (bits & Bits::AngularVelocity) state.angularVelocity = ReadAngle(reader);
  return state;
}

void NetworkBody2D::Deserialize(NetworkReader& reader, PlayerId sender) {
  const BodyState state = ReadState(reader);
  if (sender != owner && allowOwnershipTransfer) {
    owner = sender;
    // Otherwise a frame of 900 reached under the former owner would turn away the new owner's
    // record of frame 400.
    lastAppliedFrame = 0;
  }

  const PlayerNetworkInfo& info = NetworkInfo();
  if (lastAppliedFrame >= info.LastReceivedFrame) return;
  lastAppliedFrame = info.LastReceivedFrame;
  lastNetworkState = state;
  ApplyNetworkState(info);
}

void NetworkBody2D::ApplyNetworkState(const PlayerNetworkInfo& info) {
  const engine::Vec3 fromPosition = myBody->Position();
  const engine::Quat fromRotation = myBody->Rotation();
  const float age = std::min(info.EstimatedLastPacketAge(), kMaxPredictionSeconds);

  PlanarBody body(*myBody);
  const BodyState& state = lastNetworkState;
  const std::uint8_t bits = state.dirtyBits;
  // Velocities go first because the pose below is extrapolated with them: x = 2 at 4 units a
  // second and an age of 0.05 s gives 2.2.
  if (bits & Bits::Velocity) body.SetVelocity(state.velocity);
  if (bits & Bits::AngularVelocity) body.SetAngularVelocity(state.angularVelocity);
  if (bits & Bits::Position) body.SetPosition(state.position + age * body.Velocity());
  if (bits & Bits::Rotation) body.SetRotation(state.rotation + age * body.AngularVelocity());
  for (const engine::Ref<SyncTransform>& follower : smoothTransforms) {
    if (follower) follower->Absorb(*myBody, fromPosition, fromRotation);
  }
}

void NetworkBody2D::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || !allowOwnershipTransfer || IsLocalHumanPlayer()) return;
  const auto other = collision.collider->Object().GetComponentInParent<NetworkBody2D>();
  if (!other || !other->IsLocalHumanPlayer()) return;
  owner = other->owner;
  networkBitsDirty = Bits::kAll;
  framesUntilSend = 0;
  // `OnPhysicsStep` overwrites `networkBitsDirty`. With this flag it sets all bits again, and the
  // zero countdown brings that check at the next step.
  wasJustTaken = true;
}

}  // namespace net
