#pragma once

#include "engine/core/random.h"

namespace game {

enum class CityCarType { Normal, Special, VIP };

/// An index of `LevelSettings::carRoutes`.
enum class CityCarRoute { FromSouth, FromNorth };

/// About one car in ten is special and one in seven a VIP; the others keep the `usual` type.
inline CityCarType DrawCityCarType(CityCarType usual) {
  const int draw = engine::Random::Shared().Range(0, 101);
  if (draw > 90) return CityCarType::Special;
  return draw > 75 ? CityCarType::VIP : usual;
}

}  // namespace game
