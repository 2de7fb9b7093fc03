#include "racing/bots/vehicle_ai.h"

#include "engine/content/schema.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "modes/hero/hero.h"
#include "modes/tag/vehicle_tag.h"
#include "online/game_info.h"
#include "racing/bots/ai_checkpoint.h"
#include "racing/bots/bot_controls.h"
#include "racing/match_context.h"
#include "racing/vehicle/road_lookup.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

constexpr float kMinRubberband = 0.5f;
constexpr float kMaxRubberband = 2;
constexpr float kDifficultyPerGridSlot = 0.5f;
constexpr float kSteerDeadZone = 0.1f;
/// Lifting the throttle to below this taps the brake.
constexpr float kBrakeThrottle = 0.15f;
constexpr float kSteerGain = 2;
/// What a bot expects of its car in a bend, sideways, and of its tyres with the throttle lifted,
/// in m/s². Without them a car that the rubber band drives at twice its speed runs into a bend
/// far faster than it can take, and slides into the wall at the bend's exit.
constexpr float kBendGrip = 70;
constexpr float kLiftedBraking = 40;
/// A car that slides by more than this, in degrees, is not slowed by lifting, which would spin it;
/// it holds the least throttle that does not brake.
constexpr float kLiftingSlide = 10;
constexpr float kHoldingThrottle = 2.0f / 7;
/// A second, for a bot that chases the crown.
constexpr float kUltimateChance = 0.1f;

}  // namespace

void VehicleAI::OnStart() {
  vehicle = GetComponent<VehicleController>();
  hero = GetComponent<Hero>();
  ChooseRoute();
  ApplyDifficulty(static_cast<RacingAICorneringMode>(owner % 3));
  noSteerTime = Random::Shared().Range(0.5f, 1.0f);
  vehicle->maxSpeed.AddModifier(speedRubberband);
  vehicle->acceleration.AddModifier(speedRubberband);
  if (IsLocalBotPlayer()) BecomeDriver();
}

void VehicleAI::ChooseRoute() {
  if (const Ref<SceneObject> list = FindObject("AICheckpoints")) {
    checkpoints = list->GetComponentsInChildren<AICheckpoint>();
  }
  const bool followsSpline = owner % 2 == 1 || checkpoints.empty();
  racingAIWaypointMode =
      followsSpline ? RacingAIWaypointMode::SPLINE : RacingAIWaypointMode::CHECKPOINT;
  if (followsSpline) roadSpline = FindDrivingLine();
}

void VehicleAI::ApplyDifficulty(RacingAICorneringMode corneringMode) {
  const int slot = MatchContext::EntrantOf(owner).startingGridNumber;
  const float level =
      GameInfo::Instance().botDifficulty - kDifficultyPerGridSlot * static_cast<float>(slot);
  log::Info("BOT {} ({}) -> {}, {}({:.2f}), pos: {} GRID {}", Object().Name(), owner,
            EnumName(corneringMode), EnumName(racingAIWaypointMode), level,
            ToText(vehicle->body->Position().x), slot);
  difficulty.modifier = 0.1f * level + 0.6f;
  vehicle->acceleration.AddModifier(difficulty);
  vehicle->maxSpeed.AddModifier(difficulty);
}

void VehicleAI::BecomeDriver() {
  const std::vector<Ref<Personality>>& personalities = GameInfo::Instance().AIPersonalities;
  if (!personalities.empty()) personality = Random::Shared().Pick(personalities);
  returnTargets = FindObjectsWithTag("Target");
  wanderTargets = FindObjectsWithTag("Respawn");
  powerupTargets = FindObjectsWithTag("Powerup");
  agent = Object().AddComponent<NavMeshAgent>([](NavMeshAgent& guide) {
    guide.updatePosition = guide.updateRotation = false;
    guide.radius = 2;
  });
  drivingLine = FindDrivingLine();
  if (drivingLine) bendSpeeds.emplace(*drivingLine, kBendGrip, kLiftedBraking);
  ListenWhileAlive(VehicleTag::OnObjectTagged, &VehicleAI::OnObjectTagged);
  PickTarget();
}

void VehicleAI::OnUpdate() {
  const std::optional<MatchContext::Race> race = MatchContext::CurrentRace();
  // Where this peer does not follow the bot's own laps, its race position says nothing.
  if (race && race->lastHumanPosition) {
    const MatchContext::Entrant self = MatchContext::EntrantOf(owner);
    if (self.progressKnown) UpdateRubberband(self.racePosition, *race->lastHumanPosition);
  }
  if (!agent || vehicle->IsStunned()) return;

  SyncAgent();
  if (!agent->IsOnNavMesh()) return;
  UpdateTarget();
  Drive(race && race->timer < noSteerTime);
  if (personality) UpdateBehaviour();
  if (MatchContext::InCrownThief() && hero && hero->HasUltimate() &&
      Random::Shared().Range(0.0f, 1.0f) < kUltimateChance * Time::Delta()) {
    hero->UseUltimate();
  }
}

void VehicleAI::UpdateRubberband(double ownPosition, double lastHumanPosition) {
  const double lead = ownPosition - lastHumanPosition;
  speedRubberband.modifier = std::clamp(1 - rubberbandIntensity * static_cast<float>(lead),
                                        kMinRubberband, kMaxRubberband);
}

/// This also puts an agent that has lost the mesh back on it, once the car is near it again.
void VehicleAI::SyncAgent() {
  agent->SetVelocity(vehicle->body->Velocity());
  agent->angularSpeed = vehicle->maxTurnSpeed.Value();
  agent->speed = vehicle->maxSpeed.Value();
  agent->SetNextPosition(vehicle->body->Position());
}

void VehicleAI::Drive(bool holdsStraight) {
  const RigidBody& body = *vehicle->body;
  const Vec3 toTarget =
      glm::conjugate(body.Rotation()) * (agent->SteeringTarget() - body.Position());
  const Vec3 aim = Normalized(toTarget * Vec3(kSteerGain, 1, 1));
  float throttle = std::pow(aim.z, 5.0f);
  if (Length(body.Velocity()) > bendSpeed) {
    throttle = SlideAngle(body) < kLiftingSlide ? 0 : std::min(throttle, kHoldingThrottle);
  }
  const std::uint8_t controls =
      holdsStraight ? bot_controls::Pack(0, 1) : bot_controls::Pack(aim.x, throttle);
  ApplyControls(controls);
  networkBitsDirty = controls ^ sentControls;
}

float VehicleAI::SlideAngle(const RigidBody& body) {
  const Vec3 velocity = body.Velocity();
  const Vec3 nose = body.Rotation() * kForward;
  const float turn = std::atan2(velocity.x, velocity.z) - std::atan2(nose.x, nose.z);
  return std::abs(engine::Degrees(std::remainder(turn, 2 * engine::kPi)));
}

void VehicleAI::ApplyControls(std::uint8_t controls) {
  if (!vehicle || !hero) return;
  localControls = controls;
  const float steer = bot_controls::Steer(controls);
  const float throttle = bot_controls::Throttle(controls);
  vehicle->steer = std::abs(steer) < kSteerDeadZone ? 0 : steer;
  vehicle->brake = throttle < kBrakeThrottle && throttle < vehicle->throttle ? 1 : 0;
  vehicle->throttle = throttle;
}

void VehicleAI::Serialize(net::NetworkWriter& writer) {
  writer.Put<std::uint8_t>(localControls);
  sentControls = localControls;
}

void VehicleAI::Deserialize(net::NetworkReader& reader, net::PlayerId) {
  ApplyControls(reader.Get<std::uint8_t>());
}

}  // namespace game
