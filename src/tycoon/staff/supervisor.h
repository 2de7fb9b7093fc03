#pragma once

#include "tycoon/boosters/perma_booster.h"
#include "tycoon/staff/supervisor_type.h"

namespace game {

class SupervisorData;

/// A view of the character who oversees one kind of shop in every city, and of the permanent
/// boosters that rise with their level.
class Supervisor {
 public:
  using Type = SupervisorType;

  /// False, and no change, when the assets "Supervisors" have none of that type.
  bool LoadByType(Type type);
  /// Loads `boosters`. Without `data` it loads the stand-in for "nobody" instead.
  void Initialize();

  std::string GetDataId(std::string_view dataType) const;
  /// The caller takes the price. A booster that was bought beyond the new level keeps its own.
  void LevelUp();
  bool HasBooster(PermaBoosterType boosterType) const;

  /// 0 until bought.
  int currentLevel = 0;
  Ref<SupervisorData> data;
  std::vector<PermaBooster> boosters;
};

}  // namespace game
