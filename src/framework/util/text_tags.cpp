/*
 * Maps a department to its rich-text icon through one switch, and throws for a value that has
 * none.
 */
#include "framework/util/text_tags.h"

#include <stdexcept>

namespace game {

std::string_view DepartmentTypeToTextSprite(DepartmentType type) {
  switch (type) {
    case DepartmentType::Tires:
      return QTV::TextSprites::TIRES_DEPARTMENT;
    case DepartmentType::Engines:
      return QTV::TextSprites::ENGINE_DEPARTMENT;
    case DepartmentType::Steering:
      return QTV::TextSprites::STEERING_DEPARTMENT;
    case DepartmentType::Suspension:
      return QTV::TextSprites::SUSPENSION_DEPARTMENT;
    case DepartmentType::Refueling:
      return QTV::TextSprites::OIL_DEPARTMENT;
    case DepartmentType::Tuning:
      return QTV::TextSprites::TUNING_DEPARTMENT;
    // With no default label, a compiler can warn of a department added without a case.
    case DepartmentType::Paintjob:
      break;
  }
  throw std::out_of_range("type");
}

}  // namespace game
