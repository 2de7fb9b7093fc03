/*
 * Vector, rotation and box arithmetic for the engine's left-handed space. Degenerate input is
 * mostly handled through `Normalized`, which turns a vector too short to have a direction into
 * exact zero; the other functions compare with zero and take a fallback. Rotations are built from
 * angles, axes or directions, and the stepping functions return the target itself once it is
 * within reach, so repeated steps end exactly on it.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kShortestLength = 1e-5f;

// Crosses with +Z unless `direction` is nearly along it, then with +Y, so the product never gets
// close to zero. Expects a unit vector: +X gives +Y, and +Z gives +X.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(Cross(std::abs(direction.z) < 0.9f ? kForward : kUp, direction));
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test counts when `maxStep` is negative: equal points would otherwise divide by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 vector) {
  const float length = Length(vector);
  return length > kShortestLength ? vector / length : Vec3(0);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
  return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
  // The normal may have any length; a zero one leaves the vector unchanged.
  const Vec3 unit = Normalized(normal);
  return vector - unit * Dot(vector, unit);
}

// Both arguments of atan2 scale with the two lengths, so the vectors need not be units. Unlike an
// arc cosine, this stays accurate near 0 and 180. A zero vector gives 0.
float Angle(Vec3 from, Vec3 to) {
  return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // `Sign` is 1 at zero, so opposite vectors give +180. From +Z to +X about +Y is +90.
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

bool IsFinite(Vec3 vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(Quat rotation) {
  return IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

namespace {

/// About a unit axis. Most limbs turn about one axis only, and a turn by +0 needs no sine, which
/// would give the same.
Quat AngleAboutUnitAxis(float degrees, Vec3 axis) {
  const float radians = Radians(degrees);
  if (radians == 0 && !std::signbit(radians)) return {1, 0, 0, 0};
  return glm::angleAxis(radians, axis);
}

}  // namespace

// Animators turn many limbs a frame this way.
Quat FromEuler(Vec3 degrees) {
  // The rightmost factor applies first, so the order of the factors is the order Z, X, Y.
  return AngleAboutUnitAxis(degrees.y, kUp) * AngleAboutUnitAxis(degrees.x, kRight) *
         AngleAboutUnitAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  // The cosine of the pitch, never negative, so pitch stays within 90 degrees of level. Angles
  // beyond that return as another triple for the same rotation: (100, 0, 0) becomes (80, 180,
  // 180).
  const float level = std::hypot(forward.x, forward.z);
  Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
              std::atan2(right.y, up.y));
  // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
  if (level < 1e-3f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
  for (int i = 0; i < 3; ++i) {
    // Without the cut-off, rounding noise just below zero would wrap to about 360.
    angles[i] = std::abs(angles[i]) < 1e-6f ? 0 : Wrap(Degrees(angles[i]), 360);
  }
  return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return Quat();
  const Vec3 right = Normalized(Cross(up, forward));
  // `up` is parallel to `forward` and fixes no roll, so the shortest turn from +Z is taken.
  if (right == Vec3(0)) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const Vec3 axis = Normalized(Cross(from, to));
  // Parallel and opposite vectors have no cross product. Any perpendicular axis serves: the turn
  // is 0 or 180 degrees.
  return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(from) : axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit clamps to 0 and stays at
  // `from`.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat from, Quat to) {
  const Quat turn = glm::conjugate(from) * to;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter way,
  // so 270 degrees counts as 90.
  return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The infinite corners of an empty box would turn into NaN below.
  if (IsEmpty()) return *this;
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  // Gives the extent of all eight corners without visiting them. A box of half size 1 turned 45
  // degrees about Y reaches 0.707 + 0.707 = 1.414 along X.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

}  // namespace engine
