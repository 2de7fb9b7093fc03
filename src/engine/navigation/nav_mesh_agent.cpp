/*
 * Keeps an agent's route, velocity and object in step. Queries go through `CurrentRoute`, which
 * enters the mesh when there is no route and snaps again when the object is no longer at
 * `placedAt`. `Advance` steers towards the next turn, slides the route and then copies its
 * position to the object through `PlaceObject`. A step that set the object's position without
 * renewing `placedAt` would look like an outside move and make the next query jump and plan again.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/content/schema.h"
#include "engine/navigation/mesh/footing.h"
#include "engine/navigation/mesh/route.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_world.h"

namespace engine {

using navigation::kSnapRange;
using navigation::NavigationWorld;
using navigation::Neighbour;
using navigation::Route;

namespace {

/// An agent slides to a new place nearby, keeping its way; it jumps and plans again when the place
/// is far off, or the slide does not get there.
constexpr float kLongestSlide = 3;
constexpr float kSlideTolerance = 1;
/// Per second: how fast a drift across the heading fades, which rounds the turns.
constexpr float kGrip = 10;
/// Avoidance looks this many radii ahead, and turns by at most this much sideways per forward.
constexpr float kLookAheadRadii = 3;
constexpr float kStrongestSidestep = 1;
constexpr float kSlowestFacedSpeed = 0.1f;

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

// Constructor and destructor are defined here because the header only declares `Route`, and
// `unique_ptr` needs the full type to delete it.
NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Describe(Schema<NavMeshAgent>& schema) {
  schema.Field("speed", &NavMeshAgent::speed);
  schema.Field("acceleration", &NavMeshAgent::acceleration);
  schema.Field("angularSpeed", &NavMeshAgent::angularSpeed);
  schema.Field("radius", &NavMeshAgent::radius);
  schema.Field("autoBraking", &NavMeshAgent::autoBraking);
  schema.Field("updatePosition", &NavMeshAgent::updatePosition);
  schema.Field("updateRotation", &NavMeshAgent::updateRotation);
  schema.Field("areas", &NavMeshAgent::areas);
  schema.Readout("remainingDistance", &NavMeshAgent::RemainingDistance);
}

void NavMeshAgent::OnEnable() { NavigationWorld::Get().Add(*this); }

void NavMeshAgent::OnDisable() {
  LeaveMesh();
  NavigationWorld::Get().Remove(*this);
}

// With `updatePosition` off, the object's place is not compared, since it may then differ from the
// route's. A failed jump drops the route, so the result is null and the next call tries to enter
// the mesh afresh.
Route* NavMeshAgent::CurrentRoute() {
  if (!IsActiveAndEnabled()) return nullptr;
  const Vec3 position = Object().Position();
  if (!route) {
    EnterMesh(position);
  } else if (updatePosition && position != placedAt) {
    route->Jump(position, kSnapRange) ? PlaceObject() : LeaveMesh();
  }
  return route.get();
}

void NavMeshAgent::EnterMesh(Vec3 position) {
  const dtQueryFilter filter = Route::FilterFor(areas);
  const auto footing = navigation::FootingAt(NavigationWorld::Get().Surfaces(), position, filter);
  // Without footing the route stays null, which makes every later query try again from wherever
  // the object then is.
  if (!footing) return;
  surface = footing->surface;
  route = std::make_unique<Route>(*footing->mesh, filter, footing->spot);
  PlaceObject();
}

// The destination goes with the route, so an agent that enters again has no way until it is given
// one.
void NavMeshAgent::LeaveMesh() {
  route.reset();
  surface = nullptr;
  velocity = Vec3(0);
}

void NavMeshAgent::PlaceObject() {
  if (updatePosition) Object().SetPosition(route->Position());
  // Read back from the object rather than taken from the route: `CurrentRoute` compares exactly,
  // and any rounding in between would pass for an outside move.
  placedAt = Object().Position();
}

bool NavMeshAgent::IsOnNavMesh() { return CurrentRoute() != nullptr; }
bool NavMeshAgent::HasPath() { return IsOnNavMesh() && route->HasWay(); }
bool NavMeshAgent::SetDestination(Vec3 target) { return IsOnNavMesh() && route->Plan(target); }
Vec3 NavMeshAgent::Destination() { return HasPath() ? route->End() : NextPosition(); }
float NavMeshAgent::RemainingDistance() { return HasPath() ? route->RemainingDistance() : 0; }
bool NavMeshAgent::RemainsAtLeast(float distance) {
  // Without a way the distance counts as 0, so only a `distance` of 0 or less is met.
  return HasPath() ? route->RemainsAtLeast(distance) : 0 >= distance;
}
Vec3 NavMeshAgent::NextPosition() {
  return IsOnNavMesh() ? route->Position() : Object().Position();
}

void NavMeshAgent::ResetPath() {
  if (route) route->Clear();
}

Vec3 NavMeshAgent::SteeringTarget() {
  // `HasPath` has to run first, as it may replace the route or plan it again before the corners
  // are read. On arrival there are no corners, and the end of the way is given.
  return HasPath() && !route->NearCorners().empty() ? route->NearCorners().front() : Destination();
}

std::vector<Vec3> NavMeshAgent::PathCorners() {
  std::vector<Vec3> corners{NextPosition()};
  if (HasPath()) corners.insert(corners.end(), route->Corners().begin(), route->Corners().end());
  return corners;
}

void NavMeshAgent::SetNextPosition(Vec3 position) {
  if (!IsActiveAndEnabled() || !IsFinite(position)) return;
  if (!route) return EnterMesh(position);
  // Both tests ignore height. A place 5 away skips the slide and jumps; one 2 away is slid to, and
  // jumped to only if the slide stops more than 1 short, as at a wall.
  if (Length(Flat(route->Position() - position)) < kLongestSlide) route->Slide(position);
  if (Length(Flat(route->Position() - position)) > kSlideTolerance)
    route->Jump(position, kSnapRange);
  PlaceObject();
}

void NavMeshAgent::SetAreas(std::vector<NavArea> value) {
  areas = std::move(value);
  // The kept list serves the next `EnterMesh`; a route already under way has its own filter and
  // must be told as well.
  if (route) route->SetAreas(areas);
}

void NavMeshAgent::Advance(float dt, std::span<const Neighbour> neighbours) {
  // Tests `route` without snapping, as `NavigationWorld::MoveAgents` has already called
  // `IsOnNavMesh` on each agent this frame.
  if (!route || !updatePosition) return;
  if (route->NearCorners().empty()) {
    velocity = Vec3(0);
    return;
  }
  const Vec3 from = route->Position();
  const Vec3 toTurn = Flat(route->NearCorners().front() - from);
  const Vec3 heading = Normalized(toTurn);
  Steer(Normalized(heading + Sidestep(heading, neighbours)), Length(toTurn), dt);

  // Ends the step on the turn instead of beyond it: at speed 3.5 and a `dt` of 0.1 the step would
  // be 0.35, but with the turn 0.2 away it is 0.2.
  const bool reachesTurn = Length(velocity) * dt >= Length(toTurn);
  route->Slide(from + (reachesTurn ? toTurn : velocity * dt));
  PlaceObject();
  if (updateRotation) FaceMotion(dt);
}

// Agents only ever step aside and never stop for each other, and not even that once they are close
// to their goal: however great the crowd, everyone arrives.
Vec3 NavMeshAgent::Sidestep(Vec3 heading, std::span<const Neighbour> neighbours) const {
  if (radius <= 0) return Vec3(0);
  const Vec3 position = route->Position();
  const Vec3 right = Cross(kUp, heading);
  float push = 0;
  for (const Neighbour& other : neighbours) {
    const Vec3 offset = other.position - position;
    const float room = radius + other.radius;
    const float sight = room * kLookAheadRadii;
    // The list holds this agent too, so it must skip itself. A radius of 0 takes an agent out of
    // avoidance on both sides: it neither steps aside nor is stepped around.
    if (LengthSquared(offset) > sight * sight || other.agent == this || other.radius <= 0) continue;
    const float ahead = Dot(offset, heading);
    const float beside = Dot(offset, right);
    if (ahead < -room / 2) continue;
    // Pushes away from the side the other is on, harder the nearer it is and the more it is in the
    // way. With both radii 0.4, `room` is 0.8 and `sight` 2.4; an offset 1.2 long with 0.2 of it
    // sideways gives 1 * 0.5 * 2, a push of 1. Pushes add up before the clamp, so neighbours on
    // opposite sides cancel out.
    push -=
        Sign(beside) * Clamp01(1.25f - std::abs(beside) / room) * (1 - Length(offset) / sight) * 2;
  }
  // Measured to the next turn, not the end of the way: for a radius of 0.4 it rises from 0 at a
  // distance of 0.4 to 1 at 1.2.
  const float freedom = InverseLerp(radius, radius * kLookAheadRadii,
                                    Distance(position, route->NearCorners().front()));
  return right * (std::clamp(push, -kStrongestSidestep, kStrongestSidestep) * freedom);
}

void NavMeshAgent::Steer(Vec3 heading, float distanceToTurn, float dt) {
  const float current = Length(velocity);
  float next = MoveTowards(current, speed, acceleration * dt);
  // Far from the end, the whole way need not be measured to know that there is room to brake.
  const auto brakingSpeed = [&](float distance) { return std::sqrt(2 * acceleration * distance); };
  // The speed from which `acceleration` can still stop within a distance d is sqrt(2 *
  // acceleration * d). At 12 and 3.5 the braking starts about 0.51 before the end. If even the
  // lower bound leaves enough room, the exact distance changes nothing and is not asked for.
  if (autoBraking && !(brakingSpeed(route->LeastRemainingDistance()) >= next)) {
    next = std::min(next, brakingSpeed(route->RemainingDistance()));
  }

  // The turn tightens as its point comes near, so that no agent circles around it.
  const float grip = std::max(kGrip, 2 * current / std::max(distanceToTurn, 0.01f));
  const Vec3 blended = Lerp(Flat(velocity), heading * next, grip * dt);
  // A blend that still points away from the heading keeps its own length, so the agent slows down
  // and then turns round. Stretching it to `next` would drive it on the wrong way at full speed,
  // and a blend of zero has no direction to stretch.
  const bool turnsBack = Dot(blended, heading) <= 0;
  velocity = turnsBack ? blended : Normalized(blended) * next;
}

void NavMeshAgent::FaceMotion(float dt) {
  // A velocity near zero has no dependable direction, so the agent keeps the facing it had.
  if (Length(velocity) < kSlowestFacedSpeed) return;
  Object().SetRotation(
      RotateTowards(Object().Rotation(), LookRotation(velocity), angularSpeed * dt));
}

}  // namespace engine
