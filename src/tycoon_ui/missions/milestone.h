#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/missions/mission.h"

namespace game {

class MissionData;

/// One stage of a city's story: an ordered list of missions.
class MilestoneData : public Asset {
 public:
  static void Describe(Schema<MilestoneData>& schema);

  std::vector<Ref<MissionData>> missionDataList;
  /// Whether all its missions are complete, as the track was last read; not authored.
  bool completed = false;
  std::string title;
  Term titleLocalized;
  Sprite icon;
};

/// A city's story, milestone by milestone.
class MilestoneTrack : public Asset {
 public:
  static void Describe(Schema<MilestoneTrack>& schema);

  std::vector<Ref<MilestoneData>> milestoneData;
};

/// A milestone of the loaded track, with a mission for each of its entries.
class Milestone {
 public:
  bool IsComplete() const { return data->completed; }
  Ref<MilestoneData> GetData() const { return data; }
  /// Builds its missions, which the caller links back to it.
  void SetData(Ref<MilestoneData> milestoneData);
  /// Reads its missions from the save, and whether all of them are complete.
  void CheckStatus();
  void CompleteAll();

  Ref<MilestoneData> data;
  std::vector<std::shared_ptr<Mission>> missions;
};

}  // namespace game
