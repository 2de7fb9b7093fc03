#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/engine_names.h"

namespace game {

/// Draws keys in proportion to their weights. `Weights` is any range of (key, int) pairs; it is
/// referred to, so a change to it shows in the next draw.
template <class Weights>
class WeightedRandomizer {
 public:
  explicit WeightedRandomizer(const Weights& weights) : weights(weights) {}

  /// With no positive weight it gives the last key. There must be at least one.
  auto TakeOne() const {
    int total = 0;
    for (const auto& [key, weight] : weights) total += weight;
    int draw = Random::Shared().Range(0, total);

    auto chosen = weights.begin()->first;
    for (const auto& [key, weight] : weights) {
      chosen = key;
      if (draw < weight) break;
      draw -= weight;
    }
    return chosen;
  }

 private:
  const Weights& weights;
};

/// One draw that follows from its seed alone, alike on every device.
namespace StatelessRandom {

inline int Range(int min, int max, int seed) { return Random(seed).Range(min, max); }
inline float Range(float min, float max, int seed) { return Random(seed).Range(min, max); }

}  // namespace StatelessRandom

enum class PickOrder { FixedOrderWrap, FixedOrderClamp, Shuffle };

namespace Shuffle {

/// An index into a list of `length` items. A shuffled pick is never the last item.
inline int IndexFromOrder(int index, int length, PickOrder order, int seed) {
  switch (order) {
    case PickOrder::FixedOrderWrap:
      return index % length;
    case PickOrder::FixedOrderClamp:
      return std::clamp(index, 0, length - 1);
    case PickOrder::Shuffle:
      return StatelessRandom::Range(0, length - 1, seed);
  }
  return 0;
}

template <class T>
const T& PickWithOrder(const std::vector<T>& items, int index, PickOrder order, int seed) {
  if (items.empty()) throw std::out_of_range("there is nothing to pick from");
  return items.at(IndexFromOrder(index, static_cast<int>(items.size()), order, seed));
}

}  // namespace Shuffle
}  // namespace game
