/*
 * Builds one Mission for each entry of a milestone's design and, when asked, recounts them to set
 * the design's completed flag. SetData has to come first, since the other methods work on what it
 * fills.
 */
#include "tycoon_ui/missions/milestone.h"

#include "engine/content/schema.h"
#include "tycoon_ui/missions/mission_data.h"

namespace game {

void MilestoneData::Describe(Schema<MilestoneData>& schema) {
  schema.Required("missionDataList", &MilestoneData::missionDataList);
  schema.Field("title", &MilestoneData::title);
  schema.Required("titleLocalized", &MilestoneData::titleLocalized);
  schema.Field("icon", &MilestoneData::icon);
  schema.Readout("completed", &MilestoneData::completed);
}

void MilestoneTrack::Describe(Schema<MilestoneTrack>& schema) {
  schema.Required("milestoneData", &MilestoneTrack::milestoneData);
}

void Milestone::SetData(Ref<MilestoneData> milestoneData) {
  data = std::move(milestoneData);
  missions.clear();
  for (const Ref<MissionData>& mission : data->missionDataList) {
    missions.push_back(std::make_shared<Mission>(mission));
  }
}

void Milestone::CheckStatus() {
  const auto done = std::ranges::count_if(
      missions, [](const std::shared_ptr<Mission>& mission) { return mission->IsComplete(); });
  // The count above rereads the save for each mission, so 3 done of 4 gives false; an empty list
  // compares 0 with 0 and counts as complete.
  data->completed = done == std::ssize(data->missionDataList);
}

void Milestone::CompleteAll() {
  for (const std::shared_ptr<Mission>& mission : missions) {
    if (!mission->IsComplete()) mission->Complete();
  }
}

}  // namespace game
