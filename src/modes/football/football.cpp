#include "modes/football/football.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "modes/football/football_game_mode.h"
#include "net/bodies/network_body.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/collisions/collision_event_source.h"

namespace game {
namespace {

constexpr float kScoredBallSeconds = 1.5f;

}  // namespace

void Football::Describe(Schema<Football>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("kickForce", &Football::kickForce);
  schema.Readout("destroyTimer", &Football::destroyTimer);
}

void GoalZone::Describe(Schema<GoalZone>& schema) { schema.Field("team", &GoalZone::team); }

void Football::OnStart() {
  // A new ball comes only with a goal: whichever ball is still about is the one that went in.
  for (const Ref<Football>& other : FindComponents<Football>()) {
    if (other != this && other->destroyTimer < 0) other->destroyTimer = kScoredBallSeconds;
  }
  body = Object().GetComponentInChildren<net::NetworkBody>();
  if (!body) return log::Error("A football needs a networked body");
  collisionEventSource = body->Object().GetOrAddComponent<CollisionEventSource>();
  collisionSubscription = collisionEventSource->EventCollisionEnter.Subscribe(
      [this](const Collision& collision) { Kick(collision); });
  triggerSubscription = collisionEventSource->EventTriggerEnter.Subscribe(
      [this](Collider& other) { EnterGoal(other); });
}

void Football::OnDisable() {
  collisionSubscription.Cancel();
  triggerSubscription.Cancel();
}

bool Football::SimulatesBall() const { return body && body->IsLocalPlayer(); }

void Football::Kick(const Collision& collision) {
  if (destroyTimer >= 0 || !SimulatesBall() || !collision.collider || !collision.body) return;
  if (collision.collider->Object().Tag() != "Player") return;
  const Ref<RigidBody> ball = body->GetComponent<RigidBody>();
  if (!ball) return;
  const Vec3 away = Normalized(ball->Position() - collision.body->Position());
  const float speed = Length(collision.body->Velocity());
  ball->AddForce(away * kickForce.Evaluate(speed), ForceMode::VelocityChange);
}

// Every copy that goes in is timed out, so that a scored ball goes also when the peer that scored
// with it leaves before it could remove it; so is one that a new ball replaces.
void Football::EnterGoal(Collider& other) {
  if (destroyTimer >= 0) return;
  SceneObject& object = other.Object();
  const Ref<GoalZone> goal = object.GetComponent<GoalZone>();
  if (object.Tag() != "Target" || !goal) return;
  destroyTimer = kScoredBallSeconds;
  const Ref<FootballGameMode> mode = FootballGameMode::Instance;
  if (!mode || !SimulatesBall()) return;
  mode->AddGoal(body->owner, goal->team);
  mode->SpawnBall({});
}

void Football::OnUpdate() {
  if (destroyTimer < 0) return;
  destroyTimer -= Time::Delta();
  if (destroyTimer > 0) return;
  destroyTimer = -1;
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    scene->DestroyNetworkObject(&Object());
  }
}

}  // namespace game
