#pragma once

#include "framework/engine_names.h"
#include "tycoon/departments/department_type.h"

namespace game {

/// The shops that a customer means to visit, in order.
class Checklist : public Component {
 public:
  /// Appends one of the four shopping orders, at random.
  void Generate();

  std::vector<DepartmentType> items;
};

}  // namespace game
