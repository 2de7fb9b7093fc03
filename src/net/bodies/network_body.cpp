/*
 * Keeps a physics body in step between peers. On the owner's side physics steps mark the fields
 * that have drifted from the last sent state, and Serialize writes those and remembers them. On
 * the others Deserialize drops stale records, merges the new one into that same remembered state
 * and moves the body to where it should be by now. A collision can pass a body to the local
 * player; for a short time after that it sends all fields and ignores its former owner.
 */
#include "net/bodies/network_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "net/bodies/body_dirty_bits.h"
#include "net/scene/network_scene.h"
#include "net/scene/network_utils.h"
#include "net/scene/received_values.h"
#include "net/session/network.h"

namespace net {
namespace {

using engine::LengthSquared;
using engine::Vec3;
using Bits = BodyDirtyBits;

// Long enough for records that the former owner sent before it learned of the change to run out.
constexpr double kTakeOverSeconds = 1;

Vec3 ReadVector(NetworkReader& reader) {
  return Usable(NetworkUtils::GetCompressedVector3(reader));
}

// A quaternion and its negative are the same rotation, hence the absolute value; the limit of 1
// keeps rounding from pushing acos out of its range. For a turn of 10 degrees the dot product is
// cos 5, about 0.9962, and doubling the angle gives 10.
float DegreesBetween(engine::Quat a, engine::Quat b) {
  const float dot = glm::dot(a, b);
  return dot > 0.999999f ? 0 : engine::Degrees(2 * std::acos(std::min(std::abs(dot), 1.0f)));
}

}  // namespace

// Replaces the bits instead of adding to them, so they tell what the newest record held, while
// unmarked fields keep their older values. Bits of 5 copy position and velocity.
void NetworkBody::BodyState::Merge(const BodyState& newer) {
  dirtyBits = newer.dirtyBits;
  if (dirtyBits & Bits::Position) position = newer.position;
  if (dirtyBits & Bits::Rotation) rotation = newer.rotation;
  if (dirtyBits & Bits::Velocity) velocity = newer.velocity;
  if (dirtyBits & Bits::AngularVelocity) angularVelocity = newer.angularVelocity;
}

void NetworkBody::OnCreate() {
  myBody = GetComponent<engine::RigidBody>();
  if (!myBody) throw std::logic_error("a NetworkBody needs a RigidBody beside it");
}

void NetworkBody::OnPhysicsStep() {
  // Also counts down on bodies of other players, stopping at 0. With a sendDelay of 3 the owner
  // marks fields on every third step.
  framesUntilSend = std::max(framesUntilSend - 1, 0);
  if (framesUntilSend > 0 || !IsLocalPlayer()) return;
  framesUntilSend = sendDelay;
  networkBitsDirty = IsTakingOver() ? Bits::kAll : DriftedFields();
}

NetworkBody::BodyState NetworkBody::CurrentState() const {
  return {0, myBody->Position(), myBody->Rotation(), myBody->Velocity(), myBody->AngularVelocity()};
}

// Compares with the last sent state, not the last step, so slow movement adds up: 0.15 units stay
// unsent (0.0225 against 0.04), and another 0.15 the same way make 0.09, which is sent.
std::uint8_t NetworkBody::DriftedFields() const {
  const BodyState now = CurrentState();
  const BodyState& sent = lastNetworkState;
  return BodyDrift{.positionSquared = LengthSquared(now.position - sent.position),
                   .degrees = DegreesBetween(now.rotation, sent.rotation),
                   .velocitySquared = LengthSquared(now.velocity - sent.velocity),
                   .spin = LengthSquared(now.angularVelocity - sent.angularVelocity)}
      .DirtyBits();
}

void NetworkBody::Serialize(NetworkWriter& writer) {
  BodyState state = CurrentState();
  const auto bits = state.dirtyBits = static_cast<std::uint8_t>(networkBitsDirty);
  // The bits go first because ReadState needs them to know which fields follow, in this same
  // order.
  writer.Put<std::uint8_t>(bits);
  if (bits & Bits::Position) NetworkUtils::PutCompressed(writer, state.position);
  if (bits & Bits::Rotation) NetworkUtils::PutNormalized(writer, state.rotation);
  if (bits & Bits::Velocity) NetworkUtils::PutCompressed(writer, state.velocity);
  if (bits & Bits::AngularVelocity) NetworkUtils::PutCompressed(writer, state.angularVelocity);
  // Takes over the sent fields alone; a field left out keeps its old reference value and goes on
  // gathering drift.
  lastNetworkState.Merge(state);
  lastAppliedFrame = Network::Scene()->Frame();
}

NetworkBody::BodyState NetworkBody::ReadState(NetworkReader& reader) {
  BodyState state;
  const auto bits = state.dirtyBits = reader.Get<std::uint8_t>();
  if (bits & Bits::Position) state.position = ReadVector(reader);
  if (bits & Bits::Rotation) state.rotation = NetworkUtils::GetNormalizedQuaternion(reader);
  if (bits & Bits::Velocity) state.velocity = ReadVector(reader);
  if (bits & Bits::AngularVelocity) state.angularVelocity = ReadVector(reader);
  return state;
}

void NetworkBody::Deserialize(NetworkReader& reader, PlayerId sender) {
  // Read before any return, so that the reader has moved past the record even when it is dropped.
  const BodyState state = ReadState(reader);
  // A late record from the former owner would otherwise take the body straight back.
  if (sender == formerOwner && IsTakingOver()) return;
  if (sender != owner && allowOwnershipTransfer) {
    owner = sender;
    // Frame numbers are counted per sender, so the old owner's number must not hold back the new
    // one.
    lastAppliedFrame = 0;
  }

  const PlayerNetworkInfo& info = Network::Scene()->GetPlayerNetworkInfo(sender);
  // Drops repeated and late records: after frame 120, another 120 or a 118 is ignored and 121 is
  // applied.
  if (lastAppliedFrame >= info.LastReceivedFrame) return;
  lastAppliedFrame = info.LastReceivedFrame;
  lastNetworkState.Merge(state);
  ApplyNetworkState(info);
}

void NetworkBody::ApplyNetworkState(const PlayerNetworkInfo& info) {
  const BodyState before = CurrentState();
  BodyState state = before;
  // Starting from the live state, this changes the fields of the newest record alone; the others
  // keep what the physics here has made of them.
  state.Merge(lastNetworkState);

  const float age = std::min(info.EstimatedLastPacketAge(), Network::MaxPredictionTime);
  myBody->SetVelocity(state.velocity);
  myBody->SetAngularVelocity(state.angularVelocity);
  myBody->SetRotation(state.rotation);
  // Moves the body on by the time the record was under way: at a speed of 20 and an age of 0.1 it
  // lands 2 units further. The cap on the age limits how far a late record can throw it.
  myBody->SetPosition(state.position + state.velocity * age);
  for (const engine::Ref<SyncTransform>& follower : smoothTransforms) {
    // Runs after the body has moved and passes the pose it had before, so that followers can work
    // out the jump.
    if (follower) follower->Absorb(*myBody, before.position, before.rotation);
  }
}

// These two look the body up themselves, since an object that starts inactive has had no
// `OnCreate`.
void NetworkBody::SerializeCreate(NetworkWriter& writer) {
  const auto body = GetComponent<engine::RigidBody>();
  NetworkUtils::PutCompressed(writer, body->Position());
  NetworkUtils::PutNormalized(writer, body->Rotation());
}

void NetworkBody::DeserializeCreate(NetworkReader& reader) {
  const auto body = GetComponent<engine::RigidBody>();
  body->SetPosition(ReadVector(reader));
  body->SetRotation(NetworkUtils::GetNormalizedQuaternion(reader));
}

void NetworkBody::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || !IsLocalPlayer()) return;
  const auto other = collision.collider->Object().GetComponentInParent<NetworkBody>();
  if (!other || other->IsLocalPlayer()) return;
  // Lets the next physics step mark changes at once, as a hit changes the movement abruptly.
  framesUntilSend = 0;
  // A body that allows transfer itself does not take over others, so two such bodies do not claim
  // each other.
  if (other->allowOwnershipTransfer && !allowOwnershipTransfer) other->TakeOver();
}

void NetworkBody::TakeOver() {
  // Needs a known local player id. The exchange keeps the old owner, whose records Deserialize
  // then ignores.
  formerOwner = std::exchange(owner, *Network::playerId);
  takeOverEnd = engine::Time::RealNow() + kTakeOverSeconds;
  networkBitsDirty = Bits::kAll;
  framesUntilSend = 0;
}

bool NetworkBody::IsTakingOver() const {
  // Ends early when the body stops being the local player's, for example because another peer has
  // taken it over.
  return IsLocalPlayer() && engine::Time::RealNow() < takeOverEnd;
}

}  // namespace net
