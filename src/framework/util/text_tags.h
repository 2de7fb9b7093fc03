/*
 * Gives the icons and colours that are spliced into rich text, and the lookup from a department to
 * its icon. A colour is a bare hex value that the caller wraps in a tag, while a sprite is a
 * complete tag, inserted as it stands. They are views of string literals, so they stay valid for
 * the whole run and can be returned without a copy.
 */
#pragma once

#include <string_view>

#include "tycoon/departments/department_type.h"

/// Pieces of rich text: `fmt::format("<color={}>{}{}", Colors::CASH, TextSprites::CASH, amount)`.
namespace game::QTV {

namespace Colors {
inline constexpr std::string_view RACING_POINTS = "#FFA200";
inline constexpr std::string_view CASH = "#3FFF5E";
inline constexpr std::string_view GEMS = "#6F00FF";
inline constexpr std::string_view PRESTIGE_POINTS = "#FFDD00";
inline constexpr std::string_view SPECIAL1 = "#22ffff";
inline constexpr std::string_view SPECIAL2 = "#FF002B";
inline constexpr std::string_view SPECIAL3 = "#0089FF";
}  // namespace Colors

namespace TextSprites {
inline constexpr std::string_view PRESTIGE_POINTS = "<sprite=0>";
inline constexpr std::string_view RACING_POINTS = "<sprite=1>";
inline constexpr std::string_view CASH = "<sprite=2>";
inline constexpr std::string_view GEMS = "<sprite=3>";
// The numbering has gaps, from 3 to 5 here and from 16 to 22 below, so a sprite's number cannot be
// worked out from its place in the list.
inline constexpr std::string_view AD_ICON = "<sprite=5>";
inline constexpr std::string_view CUSTOMER = "<sprite=6>";
inline constexpr std::string_view LIGHTNING = "<sprite=7>";
inline constexpr std::string_view CLOCK = "<sprite=8>";
inline constexpr std::string_view CHECKMARK = "<sprite=9>";
inline constexpr std::string_view CROSS = "<sprite=10>";
inline constexpr std::string_view OIL_DEPARTMENT = "<sprite=11>";
inline constexpr std::string_view TIRES_DEPARTMENT = "<sprite=12>";
inline constexpr std::string_view ENGINE_DEPARTMENT = "<sprite=13>";
inline constexpr std::string_view SUSPENSION_DEPARTMENT = "<sprite=14>";
inline constexpr std::string_view STEERING_DEPARTMENT = "<sprite=15>";
inline constexpr std::string_view TUNING_DEPARTMENT = "<sprite=16>";
inline constexpr std::string_view EMPLOYEES = "<sprite=22>";
inline constexpr std::string_view SERVICE_TIME = "<sprite=23>";
}  // namespace TextSprites

}  // namespace game::QTV

namespace game {

/// Throws `std::out_of_range` for the paint shop, which has no icon.
std::string_view DepartmentTypeToTextSprite(DepartmentType type);

}  // namespace game
