#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Blends through values that are spread evenly over 0..1; `otherwise` when there are none.
template <class T>
T SampleEvenSteps(const std::vector<T>& steps, float fraction, T otherwise) {
  if (steps.empty()) return otherwise;
  const float place = Clamp01(fraction) * static_cast<float>(steps.size() - 1);
  const auto before = static_cast<size_t>(place);
  const size_t after = std::min(before + 1, steps.size() - 1);
  return Lerp(steps[before], steps[after], place - static_cast<float>(before));
}

}  // namespace engine
