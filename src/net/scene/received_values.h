#pragma once

#include "engine/core/math.h"
#include "net/wire/wire_error.h"

/// A finite number from a peer may still be so great that the first sum made of it is not.
namespace net {

/// Throws `WireError` for a vector that no simulation could hold.
inline engine::Vec3 Usable(engine::Vec3 vector) {
  constexpr float kLongest = 1e7f;
  if (engine::LengthSquared(vector) <= kLongest * kLongest) return vector;
  throw WireError("A position or velocity is out of range");
}

/// With unit length. Throws `WireError` for one too great to have a length.
inline engine::Quat Usable(engine::Quat rotation) {
  if (std::isfinite(glm::length(rotation))) return glm::normalize(rotation);
  throw WireError("A rotation is out of range");
}

}  // namespace net
