#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/nav_area.h"
#include "engine/scene/component.h"

namespace engine {

class NavMeshSurface;

namespace navigation {
class NavigationWorld;
class Route;
struct Neighbour;
}  // namespace navigation

/// Walks or drives its object over the navigation mesh. It snaps to the mesh when enabled and
/// whenever someone else moves its object; disabling it forgets its way.
class NavMeshAgent final : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;
  static void Describe(Schema<NavMeshAgent>& schema);

  void OnEnable() override;
  void OnDisable() override;

  /// Finds the way at once, to the nearest point that it can reach. False when it is off the mesh
  /// or no ground is near the target; it then has no way.
  bool SetDestination(Vec3 target);
  void ResetPath();
  bool IsOnNavMesh();
  bool HasPath();
  /// Where its way ends; without one, where it is.
  Vec3 Destination();
  /// Along the way; 0 without one.
  float RemainingDistance();
  /// Whether `RemainingDistance` is `distance` or more, mostly told without measuring all of it.
  bool RemainsAtLeast(float distance);
  /// The next turn of its way; without one, where it is.
  Vec3 SteeringTarget();
  /// Its own place, then the turns ahead.
  std::vector<Vec3> PathCorners();

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value) { velocity = value; }
  /// Its place on the mesh, which its object takes while `updatePosition` is on.
  Vec3 NextPosition();
  /// Moves it to the mesh at `position`, keeping its destination.
  void SetNextPosition(Vec3 position);

  void SetAreas(std::vector<NavArea> value);

  float speed = 3.5f;
  float acceleration = 12;
  /// How fast it turns to face its motion, in degrees per second.
  float angularSpeed = 540;
  /// The room that it tries to keep from other agents. At 0 it avoids nobody.
  float radius = 0.4f;
  /// Whether it slows down before its destination, or keeps its speed up to it.
  bool autoBraking = true;
  /// Off, it only finds ways and moves nothing; `SetNextPosition` tells it where it is.
  bool updatePosition = true;
  bool updateRotation = true;

 private:
  friend class navigation::NavigationWorld;

  /// Snaps to the mesh if need be. Null while it is disabled or no mesh is near.
  navigation::Route* CurrentRoute();
  void EnterMesh(Vec3 position);
  void LeaveMesh();
  void PlaceObject();

  void Advance(float dt, std::span<const navigation::Neighbour> neighbours);
  Vec3 Sidestep(Vec3 heading, std::span<const navigation::Neighbour> neighbours) const;
  void Steer(Vec3 heading, float distanceToTurn, float dt);
  void FaceMotion(float dt);

  std::vector<NavArea> areas{kGroundAreas.begin(), kGroundAreas.end()};

  Ref<NavMeshSurface> surface;
  std::unique_ptr<navigation::Route> route;
  Vec3 velocity{0};
  Vec3 placedAt{0};
};

}  // namespace engine
