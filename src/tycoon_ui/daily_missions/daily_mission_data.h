#pragma once

#include <string>
#include <vector>

namespace game {

/// The day's progress on one task.
struct DailyMissionData {
  static void SavedFields(auto& self, auto field) {
    field("id", self.id);
    field("statId", self.statId);
    field("amount", self.amount);
    field("completed", self.completed);
    field("claimed", self.claimed);
  }

  std::string id;
  /// The key of the task's statistic.
  std::string statId;
  float amount = 0;
  bool completed = false;
  bool claimed = false;
};

/// The day's record: when it ends, and an entry per task.
struct DailyMissionTrackProgressInfo {
  static void SavedFields(auto& self, auto field) {
    field("refreshTime", self.refreshTime);
    field("dailyMissions", self.dailyMissions);
  }

  /// Unix seconds.
  int refreshTime = 0;
  std::vector<DailyMissionData> dailyMissions;
};

}  // namespace game
