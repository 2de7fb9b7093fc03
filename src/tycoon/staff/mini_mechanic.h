#pragma once

#include "framework/engine_names.h"
#include "tycoon/staff/mini_mechanic_type.h"

namespace game {

class Department;
class MinionData;

/// One minion of one shop, whose level is kept in that shop's record.
struct MiniMechanic {
  using Type = MiniMechanicType;

  static constexpr int maxLevel = 50;

  void Load();
  void Save() const;
  /// The caller takes the price, and minds `maxLevel`.
  void Upgrade();

  Ref<MinionData> data;
  Ref<Department> department;
  int level = 0;
};

}  // namespace game
