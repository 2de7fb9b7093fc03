#pragma once

#include "framework/engine_names.h"

namespace engine {
class ScrollView;
}

namespace game {

class Milestone;
class MissionUIItem;

/// One milestone of the list, with a row for each of its missions.
class MilestoneItem : public Component {
 public:
  static void Describe(Schema<MilestoneItem>& schema);

  void Initialize(const Milestone& shown);

 private:
  Ref<Text> labelTitle;
  Ref<Text> labelCompleted;
  Template<MissionUIItem> row;
  /// Where the rows go; the item itself without one.
  Ref<SceneObject> rows;
  float rowHeight = 75;
  float rowGap = 5;
};

/// The list of the city's milestones, built afresh each time it opens, at the milestone of the
/// active mission.
class MilestonePanel : public Component {
 public:
  static void Describe(Schema<MilestonePanel>& schema);

  void OnEnable() override;

 private:
  Routine ShowCurrentMilestone(size_t index);

  Template<MilestoneItem> item;
  Ref<SceneObject> scrollerContent;
  Ref<engine::ScrollView> scrollRect;
  std::vector<Ref<MilestoneItem>> instances;
};

}  // namespace game
