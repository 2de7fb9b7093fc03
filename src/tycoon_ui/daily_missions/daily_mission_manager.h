#pragma once

#include "framework/statistics/stat_update_event_listener.h"
#include "tycoon_ui/daily_missions/daily_mission_data.h"
#include "tycoon_ui/daily_missions/milestone_task.h"

namespace game {

class Stat;
class StatsManager;

/// The small goals of a rolling day: the same tasks every day, each measured on a statistic. The
/// day's record is saved whole, compressed, on every change.
class DailyMissionManager : public StatUpdateEventListener {
 public:
  static constexpr int kDaySeconds = 86400;

  static void Describe(Schema<DailyMissionManager>& schema);

  void OnCreate() override;
  void OnDisable() override;

  /// Once a start-up, unless the feature is switched off; again after a restore.
  void Initialize();
  void ResetDailyMissions();
  void ForceResetDailyMissions();
  void UpdateResponse(const Stat& statUpdate, const Stat& totalStat, const std::string& fullStatId);
  /// Pays an entry that the screen has just marked claimed.
  void ClaimReward(const std::string& id);
  void CalculateClaimableMissionAmount();
  void SetListeners(const std::vector<MilestoneTask>& tasks);
  /// Null for an id that no task has.
  const MilestoneTask* GetTask(std::string_view id) const;

  static std::string CompressProgressInfoJson(const DailyMissionTrackProgressInfo& record);
  /// Throws `JsonError` for a text that cannot be read.
  static DailyMissionTrackProgressInfo DecompressProgressInfoJson(std::string_view text);

  static inline Ref<DailyMissionManager> Instance;
  static inline Event<> OnDailyMissionManagerUpdateEvent;

  std::vector<MilestoneTask> activeTasks;
  DailyMissionTrackProgressInfo progressInfo;
  int claimableMissionAmount = 0;

 private:
  static std::int64_t Now();
  static void CheckCumulativeStatCompletion(const MilestoneTask& task, DailyMissionData& entry,
                                            const Stat& update);
  static void CheckMaxStatCompletion(const MilestoneTask& task, DailyMissionData& entry,
                                     const Stat& update);
  static void CheckMinStatCompletion(const MilestoneTask& task, DailyMissionData& entry,
                                     const Stat& update);
  /// Keeps the entries of the tasks, in their order, and adds those that are missing.
  void MatchTasks();
  void SaveProgress() const;
  void StartPoll();
  Routine Poll();
  void RaiseUpdate() const;

  Ref<StatsManager> _statsManager;
  bool _timerActive = false;
  RoutineHandle _timerRoutine;
};

}  // namespace game
