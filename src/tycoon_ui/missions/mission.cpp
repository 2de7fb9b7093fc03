/*
 * Keeps a mission's progress and its completed and claimed flags in the save, in the scope of the
 * mission's city. The save has the last word: IsComplete rereads all three values before it
 * answers, so a change that was not written is lost at the next check. Initialize and AddProgress
 * lead to Complete once the target is reached, and Claim passes the mission to the
 * MissionController.
 */
#include "tycoon_ui/missions/mission.h"

#include "framework/save/game_state.h"
#include "framework/save/game_state_controller.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon_ui/missions/milestone.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"

namespace game {
namespace {

std::string_view Global() { return GameState::GlobalData; }

bool ReadFlag(std::string_view key, std::string_view scope) {
  return SaveStore().GetDataBool(key, scope, false);
}

}  // namespace

const std::string& Mission::Id() const { return data->id; }

std::string Mission::GetDataId(std::string_view dataType, std::string_view missionId) {
  return fmt::format("Mission-{}-{}", dataType, missionId);
}

Mission& Mission::Initialize() {
  CheckProgressFromSave();
  // Without the second test a mission with a target of 0 would complete on load, since 0 >= 0.
  if (data->progress >= data->targetAmount && data->targetAmount > 0) Complete();
  return *this;
}

void Mission::CheckProgressFromSave() {
  const std::string_view scope = data->sceneId;
  data->progress = SaveStore().GetDataDouble(GetDataId(ProgressDataKey), scope, 0);
  completed = ReadFlag(GetDataId(CompletedDataKey), scope);
  claimed = ReadFlag(GetDataId(ClaimedDataKey), scope);
  // Only a completed mission is brought over from the global scope. The copy sets the city's own
  // flag, so the next read does not convert again.
  if (!completed && scope == kFirstCityScene && ReadFlag(GetDataId(CompletedDataKey), Global())) {
    ConvertGlobalData();
  }
}

void Mission::ConvertGlobalData() {
  log::Info("Converting old global mission data to scene-based data for {}", Id());
  GameStateController& save = SaveStore();
  data->progress = save.GetDataDouble(GetDataId(ProgressDataKey), Global(), 0);
  completed = ReadFlag(GetDataId(CompletedDataKey), Global());
  claimed = ReadFlag(GetDataId(ClaimedDataKey), Global());
  save.SetDataDouble(GetDataId(ProgressDataKey), data->progress, data->sceneId);
  save.SetDataBool(GetDataId(CompletedDataKey), completed, data->sceneId);
  save.SetDataBool(GetDataId(ClaimedDataKey), claimed, data->sceneId);
}

void Mission::SaveProgress() const {
  SaveStore().SetDataDouble(GetDataId(ProgressDataKey), data->progress, data->sceneId);
}

void Mission::AddProgress(double amount) {
  // With 8 of 10, adding 5 gives 13, which is saved and which Complete then sets back to 10. Once
  // at the target, further amounts are ignored.
  if (data->progress < data->targetAmount) data->progress += amount;
  SaveProgress();
  if (data->progress >= data->targetAmount && !completed) Complete();
}

void Mission::Complete() {
  if (!completed) {
    const Json step = Json::Object({{"tutorial_step", Id()}});
    AnalyticsController::instance->LogEvent("tutorial_complete", step, true);
    completed = true;
    SaveStore().SetDataBool(GetDataId(CompletedDataKey), true, data->sceneId);
    if (!data->completesPhase.empty()) {
      AnalyticsController::instance->LogCustomEvent("PhaseCompleted", data->completesPhase, "");
    }
    // CheckStatus rereads this mission from the save, so the flag must be written before it.
    if (const std::shared_ptr<Milestone> holder = milestone.lock()) holder->CheckStatus();
  }
  // This follows CheckStatus because that reread also replaces the progress in memory with the
  // saved one.
  if (data->progress != data->targetAmount) {
    data->progress = data->targetAmount;
    SaveProgress();
  }
}

bool Mission::IsComplete() {
  CheckProgressFromSave();
  return completed;
}

bool Mission::IsComplete(std::string_view id, std::string_view sceneId) {
  const bool inScene = ReadFlag(GetDataId(CompletedDataKey, id), sceneId);
  // Other cities never used the global scope, so their own flag is the whole answer.
  if (inScene || sceneId != kFirstCityScene) return inScene;
  return ReadFlag(GetDataId(CompletedDataKey, id), Global());
}

void Mission::Claim() {
  if (claimed) return;
  // Set before the controller is called, so that a second claim returns at once.
  claimed = true;
  SaveStore().SetDataBool(GetDataId(ClaimedDataKey), true, data->sceneId);
  MissionController::instance->CompleteMissionNow(*this);
}

void Mission::ResetProgress() {
  completed = false;
  claimed = false;
  data->progress = 0;
  SaveStore().SetDataBool(GetDataId(CompletedDataKey), false, data->sceneId);
  SaveStore().SetDataBool(GetDataId(ClaimedDataKey), false, data->sceneId);
  SaveProgress();
}

}  // namespace game
