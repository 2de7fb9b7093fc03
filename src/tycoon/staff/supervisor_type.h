#pragma once

namespace game {

/// The names are part of the save's keys.
enum class SupervisorType { None, Super1, Super2, Super3, Super4, Super5, Super6 };

}  // namespace game
