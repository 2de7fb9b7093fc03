#pragma once

namespace game {

enum class CarUnlockType { League, Purchase, Event };

}  // namespace game
