#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is in metres and left-handed: +X right, +Y up, +Z forward. Angles are in degrees, and
/// positive yaw turns clockwise seen from above.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// -1 below zero, otherwise 1.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Blends with `t` clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0..length, negative values too.
inline float Wrap(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) { return 180 - Wrap(180 - (to - from), 360); }

/// Rounds half to even.
inline int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec3 vector) { return glm::length(vector); }
inline float LengthSquared(Vec3 vector) { return glm::dot(vector, vector); }
inline float Distance(Vec3 from, Vec3 to) { return glm::distance(from, to); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 from, Vec3 to);
/// The angle between two vectors, positive when the turn about `axis` is clockwise.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

/// Euler angles are applied Z first, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +Z along `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat from, Quat to);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// An axis-aligned box. A new one is empty and grows around what is added to it.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// The box around this one after it went through `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
