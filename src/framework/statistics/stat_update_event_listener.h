#pragma once

#include <functional>

#include "framework/engine_names.h"

namespace game {

class Stat;

/// The base of what wants to hear of changes to statistics. A subclass fills `stats` and registers.
class StatUpdateEventListener : public Component {
 public:
  void RegisterListeners();
  void UnRegisterListeners();

  void Response(const Stat& statUpdate, const Stat& totalStat, const std::string& fullId) {
    responseAction(statUpdate, totalStat, fullId);
  }

  /// Those of `StatsManager`, which keep their addresses for the whole run.
  std::vector<Stat*> stats;
  std::function<void(const Stat& statUpdate, const Stat& totalStat, const std::string& fullId)>
      responseAction;
};

}  // namespace game
