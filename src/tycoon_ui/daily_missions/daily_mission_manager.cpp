/*
 * Keeps a rolling 24-hour record of progress on a fixed list of tasks. Initialize loads or renews
 * the record, listens to the tasks' statistics and starts the poll. A statistic's report goes
 * through UpdateResponse, which finds entries by key, applies the rule for the statistic's kind,
 * and saves. Poll watches refreshTime and calls ForceResetDailyMissions, which renews, listens,
 * saves and polls anew. progressInfo and claimableMissionAmount are the shared state, and the
 * update event tells other code to read them again.
 */
#include "tycoon_ui/daily_missions/daily_mission_manager.h"

#include "engine/content/schema.h"
#include "engine/core/wall_clock.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state.h"
#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "framework/util/compress_data.h"
#include "framework/util/saved_json.h"

namespace game {
namespace {

constexpr double kPollSeconds = 0.25;

DailyMissionData NewEntry(const MilestoneTask& task) {
  return {.id = task.taskId, .statId = task.StatKey()};
}

}  // namespace

void MilestoneTask::Describe(Schema<MilestoneTask>& schema) {
  schema.Required("taskId", &MilestoneTask::taskId);
  schema.Required("statId", &MilestoneTask::statId);
  schema.Field("levelStatId", &MilestoneTask::levelStatId);
  schema.Field("departmentStatId", &MilestoneTask::departmentStatId);
  schema.Required("targetAmount", &MilestoneTask::targetAmount);
  schema.Field("taskIcon", &MilestoneTask::taskIcon);
  schema.Field("statAmountTarget", &MilestoneTask::statAmountTarget);
  schema.Required("localizedTitle", &MilestoneTask::localizedTitle);
  schema.Field("rewardCurrencyType", &MilestoneTask::rewardCurrencyType);
  schema.Field("rewardCurrencyAmount", &MilestoneTask::rewardCurrencyAmount);
}

std::string MilestoneTask::StatKey() const {
  return StatsManager::GenerateDictionaryKey(StatId(), LevelStatId(), DepartmentStatId());
}

void DailyMissionManager::Describe(Schema<DailyMissionManager>& schema) {
  schema.Required("activeTasks", &DailyMissionManager::activeTasks);
  schema.Action("ForceResetDailyMissions", &DailyMissionManager::ForceResetDailyMissions);
  schema.Readout("claimableMissionAmount", &DailyMissionManager::claimableMissionAmount);
}

void DailyMissionManager::OnCreate() { BecomeInstance(*this, Instance); }

void DailyMissionManager::OnDisable() { RaiseUpdate(); }

std::int64_t DailyMissionManager::Now() { return engine::WallClock::Get().UnixSeconds(); }

void DailyMissionManager::Initialize() {
  // SetListeners looks statistics up through this; while it is null, every task is logged and left
  // out.
  _statsManager = StatsManager::instance;
  const std::string saved =
      SaveStore().GetData(DataType::ActiveDailyMissionData, GameState::GlobalData, "");
  if (saved.empty()) {
    ResetDailyMissions();
  } else {
    try {
      progressInfo = DecompressProgressInfoJson(saved);
      MatchTasks();
      if (progressInfo.refreshTime < Now()) {
        ResetDailyMissions();
      } else {
        CalculateClaimableMissionAmount();
      }
    } catch (const engine::JsonError& error) {
      log::Error("The daily missions' record is damaged and starts afresh: {}", error.what());
      ResetDailyMissions();
    }
  }
  responseAction = [this](const Stat& update, const Stat& total, const std::string& key) {
    UpdateResponse(update, total, key);
  };
  SetListeners(activeTasks);
  StartPoll();
}

// Changes memory alone; ForceResetDailyMissions adds the saving and the event. The day runs 86400
// seconds from this moment, not from midnight: a reset at second 1000 ends at 87400.
void DailyMissionManager::ResetDailyMissions() {
  progressInfo.refreshTime = static_cast<int>(Now() + kDaySeconds);
  progressInfo.dailyMissions.clear();
  for (const MilestoneTask& task : activeTasks)
    progressInfo.dailyMissions.push_back(NewEntry(task));
  claimableMissionAmount = 0;
}

// With entries a and b and tasks b and c, the result is b with its progress and a blank c; a is
// dropped.
void DailyMissionManager::MatchTasks() {
  std::vector<DailyMissionData> matched;
  for (const MilestoneTask& task : activeTasks) {
    const auto found =
        std::ranges::find(progressInfo.dailyMissions, task.taskId, &DailyMissionData::id);
    DailyMissionData entry = found == progressInfo.dailyMissions.end() ? NewEntry(task) : *found;
    // A kept entry takes the task's present key; a stale one would match no report.
    entry.statId = task.StatKey();
    matched.push_back(std::move(entry));
  }
  progressInfo.dailyMissions = std::move(matched);
}

void DailyMissionManager::UpdateResponse(const Stat& statUpdate, const Stat& /*totalStat*/,
                                         const std::string& fullStatId) {
  bool anyCompleted = false;
  for (DailyMissionData& entry : progressInfo.dailyMissions) {
    if (entry.statId != fullStatId) continue;
    const MilestoneTask* task = GetTask(entry.id);
    if (!task) continue;
    switch (statUpdate.kind) {
      case Stat::Kind::Completable:
        entry.completed = statUpdate.completed;
        break;
      case Stat::Kind::Cumulative:
        CheckCumulativeStatCompletion(*task, entry, statUpdate);
        break;
      case Stat::Kind::Max:
        CheckMaxStatCompletion(*task, entry, statUpdate);
        break;
      case Stat::Kind::Min:
        CheckMinStatCompletion(*task, entry, statUpdate);
        break;
    }
    // An entry completed earlier counts too, so later reports on its key raise the event again.
    anyCompleted = anyCompleted || entry.completed;
  }
  if (anyCompleted) {
    CalculateClaimableMissionAmount();
    RaiseUpdate();
  }
  // Partial progress is saved too, though it raises no event.
  SaveProgress();
}

// Adds each report's amount and caps the sum at the target: 8 plus 5 towards 10 is stored as 10,
// completed.
void DailyMissionManager::CheckCumulativeStatCompletion(const MilestoneTask& task,
                                                        DailyMissionData& entry,
                                                        const Stat& update) {
  entry.amount += update.amount;
  if (entry.amount < task.targetAmount) return;
  entry.completed = true;
  entry.amount = task.targetAmount;
}

// Keeps the highest report, uncapped: with a target of 10, reports of 7, 12 and 9 leave 12, and
// completed stays set.
void DailyMissionManager::CheckMaxStatCompletion(const MilestoneTask& task, DailyMissionData& entry,
                                                 const Stat& update) {
  entry.amount = std::max(entry.amount, update.amount);
  if (entry.amount >= task.targetAmount) entry.completed = true;
}

// A new entry starts at 0, so a task on a minimum would be met at its first report: none has one.
void DailyMissionManager::CheckMinStatCompletion(const MilestoneTask& task, DailyMissionData& entry,
                                                 const Stat& update) {
  entry.amount = std::min(entry.amount, update.amount);
  if (entry.amount <= task.targetAmount) entry.completed = true;
}

void DailyMissionManager::ClaimReward(const std::string& id) {
  const MilestoneTask* task = GetTask(id);
  // The caller has already set claimed in the entry, so this stores the claim before the currency
  // is added, and the recount below leaves the entry out.
  SaveProgress();
  if (task) {
    PlayerController::instance->AddCurrency(task->rewardCurrencyType, task->rewardCurrencyAmount);
  }
  CalculateClaimableMissionAmount();
  RaiseUpdate();
}

void DailyMissionManager::CalculateClaimableMissionAmount() {
  claimableMissionAmount = static_cast<int>(std::ranges::count_if(
      progressInfo.dailyMissions,
      [](const DailyMissionData& entry) { return entry.completed && !entry.claimed; }));
  RaiseUpdate();
}

void DailyMissionManager::RaiseUpdate() const {
  if (OnDailyMissionManagerUpdateEvent.HasSubscribers()) OnDailyMissionManagerUpdateEvent.Raise();
}

// Each key once: an update then reaches every entry on it, once.
void DailyMissionManager::SetListeners(const std::vector<MilestoneTask>& tasks) {
  // Comes before the clear, while stats still lists the statistics registered last time.
  UnRegisterListeners();
  stats.clear();
  for (const MilestoneTask& task : tasks) {
    Stat* stat = _statsManager ? _statsManager->playerStats.Find(task.StatKey()) : nullptr;
    if (!stat) {
      log::Error("The daily task {} names no statistic: {}", task.taskId, task.StatKey());
      continue;
    }
    if (std::ranges::find(stats, stat) == stats.end()) stats.push_back(stat);
  }
  RegisterListeners();
}

// The pointer leads into activeTasks and is good only until that vector changes.
const MilestoneTask* DailyMissionManager::GetTask(std::string_view id) const {
  const auto found = std::ranges::find(activeTasks, id, &MilestoneTask::taskId);
  return found == activeTasks.end() ? nullptr : &*found;
}

void DailyMissionManager::SaveProgress() const {
  SaveStore().SetData(DataType::ActiveDailyMissionData, CompressProgressInfoJson(progressInfo),
                      GameState::GlobalData);
}

// The new record and its zero count are in place before the event is raised, so handlers read the
// new day.
void DailyMissionManager::ForceResetDailyMissions() {
  ResetDailyMissions();
  SetListeners(activeTasks);
  SaveProgress();
  claimableMissionAmount = 0;
  RaiseUpdate();
  StartPoll();
}

// Stops the earlier routine first, so that one poll runs after a second Initialize or a reset.
void DailyMissionManager::StartPoll() {
  _timerRoutine.Stop();
  _timerRoutine = StartRoutine(Poll());
}

Routine DailyMissionManager::Poll() {
  _timerActive = true;
  while (_timerActive) {
    // Read before the wait, so a reset follows a quarter of a second after the deadline is seen to
    // have passed: with refreshTime 1000, the first such reading is 1001.
    const std::int64_t now = Now();
    co_await RealSeconds(kPollSeconds);
    if (progressInfo.refreshTime < now) {
      ForceResetDailyMissions();
      // The reset has started a new Poll through StartPoll; looping on would leave two.
      co_return;
    }
  }
}

std::string DailyMissionManager::CompressProgressInfoJson(
    const DailyMissionTrackProgressInfo& record) {
  return CompressData::CompressString(saved_json::Write(record).Dump());
}

DailyMissionTrackProgressInfo DailyMissionManager::DecompressProgressInfoJson(
    std::string_view text) {
  const std::optional<std::string> json = CompressData::DecompressString(text);
  // Turned into the error that Initialize catches, so text that does not unpack also leads to a
  // fresh record.
  if (!json) throw engine::JsonError("it cannot be unpacked");
  DailyMissionTrackProgressInfo record;
  saved_json::Read(Json::Parse(*json), record);
  return record;
}

}  // namespace game
