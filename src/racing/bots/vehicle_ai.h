#pragma once

#include <optional>

#include "framework/util/modifiable_stat.h"
#include "net/scene/network_component.h"
#include "racing/bots/bend_speeds.h"

namespace game {

class AICheckpoint;
class Behaviour;
class Hero;
class Personality;
class VehicleController;

/// Drives a bot's car. The peer that runs the bot finds its way over the navigation mesh and sends
/// one byte of controls, which the other peers apply.
class VehicleAI : public net::NetworkComponent {
 public:
  /// Only shown in the log.
  enum class RacingAICorneringMode { BRAKING, ZERO_THROTTLE, DRIFT };
  enum class RacingAIWaypointMode { CHECKPOINT, SPLINE };

  struct Target {
    void Set(Ref<SceneObject> value);
    bool IsSet() const { return bool(object); }
    void Clear() { Set(nullptr); }

    Ref<SceneObject> object;
    /// The first one at or below the object.
    Ref<RigidBody> body;
  };

  VehicleAI() { preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered; }

  void OnStart() override;
  void OnUpdate() override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;
  /// The control byte last applied, which is also what the other peers get.
  std::uint8_t Controls() const { return localControls; }

  void ApplyControls(std::uint8_t controls);
  void OnAICheckpoint(int number);
  /// The crown has a new holder.
  void OnObjectTagged(Ref<SceneObject> holder);

  Target target;
  /// What the current behaviour is after. It does not change the route.
  Target priorityTarget;
  int nextCheckpointIndex = 1;
  Ref<Personality> personality;
  Ref<Behaviour> currentBehaviour;
  /// How strongly the car is held to the last human: its acceleration and top speed lose this much
  /// for each lap that it leads by, and gain as much for each lap that it trails by.
  static constexpr float kRubberbandIntensity = 2;
  float rubberbandIntensity = kRubberbandIntensity;

 private:
  void ChooseRoute();
  void ApplyDifficulty(RacingAICorneringMode corneringMode);
  void BecomeDriver();
  void UpdateRubberband(double ownPosition, double lastHumanPosition);
  void Drive(bool holdsStraight);
  /// Between the car's nose and its way over the ground, in degrees.
  static float SlideAngle(const RigidBody& body);
  void SyncAgent();

  void UpdateTarget();
  void PickSplineTarget(double here);
  void PickRacingCheckpointTarget();
  void PickTagTarget();
  void PickTarget();
  void SetTagTarget();
  SceneObject& CheckpointAhead(int count) const;

  void UpdateBehaviour();
  void StartBehaviour();
  void ContinueBehaviour();
  void EndBehaviour();
  Ref<SceneObject> NearestPowerup(bool onlyJustAhead) const;
  bool HoldsPowerup() const;

  Ref<VehicleController> vehicle;
  Ref<Hero> hero;
  /// Only where the bot is run.
  Ref<NavMeshAgent> agent;
  RacingAIWaypointMode racingAIWaypointMode = RacingAIWaypointMode::SPLINE;
  std::vector<Ref<AICheckpoint>> checkpoints;
  /// Only for a bot that follows it.
  Ref<Spline> roadSpline;
  /// Where the bot is run on a track: the line whose bends it slows for.
  Ref<Spline> drivingLine;
  std::optional<BendSpeeds> bendSpeeds;
  /// The most that the bends ahead allow it, measured with the target.
  float bendSpeed = engine::kInfinity;
  std::vector<Ref<SceneObject>> returnTargets;
  std::vector<Ref<SceneObject>> wanderTargets;
  std::vector<Ref<SceneObject>> powerupTargets;

  FloatStatMultiplier difficulty{1};
  FloatStatMultiplier speedRubberband{1};
  /// How long after the start it keeps straight, so that the grid does not fold into one line.
  float noSteerTime = 0;
  float targetUpdateTimer = 0.2f;
  float currentBehaviourDuration = 0;
  bool isTagged = false;
  std::uint8_t localControls = 0;
  std::uint8_t sentControls = 0;
};

}  // namespace game
