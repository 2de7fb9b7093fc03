#pragma once

#include <span>

#include "framework/engine_names.h"

namespace game {

/// The cash icon and the amount in short form, as the city's labels show it.
std::string CashLabel(double amount);

/// Shows as many of `piles` as `count` reaches into: 1.5 shows the first two.
void ShowCashPiles(std::span<const Ref<SceneObject>> piles, double count);

}  // namespace game
