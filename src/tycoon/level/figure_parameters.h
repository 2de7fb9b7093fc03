#pragma once

#include <string_view>

/// What the animations of the city's people listen to.
namespace game::figure_parameters {

inline constexpr std::string_view kSpeed = "Speed_f";
inline constexpr std::string_view kWorking = "Reload_b";

}  // namespace game::figure_parameters
