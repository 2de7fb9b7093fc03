#include "tycoon_ui/missions/milestone_panel.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "tycoon_ui/missions/milestone.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/missions/mission_ui_item.h"

namespace game {
namespace {

/// The list's own padding above its first item.
constexpr float kRevealPadding = 14;

}  // namespace

void MilestoneItem::Describe(Schema<MilestoneItem>& schema) {
  schema.Required("labelTitle", &MilestoneItem::labelTitle);
  schema.Required("labelCompleted", &MilestoneItem::labelCompleted);
  schema.Required("row", &MilestoneItem::row);
  schema.Field("rows", &MilestoneItem::rows);
  schema.Field("rowHeight", &MilestoneItem::rowHeight);
  schema.Field("rowGap", &MilestoneItem::rowGap);
}

void MilestoneItem::Initialize(const Milestone& shown) {
  const MilestoneData& data = *shown.data;
  labelTitle->SetText(data.titleLocalized.Text());
  const auto complete = std::ranges::count_if(
      data.missionDataList, [](const Ref<MissionData>& mission) { return mission->complete(); });
  labelCompleted->SetText(fmt::format("{}/{}", complete, data.missionDataList.size()));

  const Ref<SceneObject> parent = rows ? rows : Ref(Object());
  for (const Ref<MissionData>& mission : data.missionDataList) {
    Instantiate(row, parent)->Initialize(*mission);
  }
  // Rows in a container of their own are laid out by it.
  if (rows) return;
  const auto children = static_cast<float>(Object().Children().size());
  if (const Ref<UiRect> rect = GetComponent<UiRect>()) {
    rect->SetHeight((rowHeight + rowGap) * children - 25);
  }
}

void MilestonePanel::Describe(Schema<MilestonePanel>& schema) {
  schema.Required("item", &MilestonePanel::item);
  schema.Required("scrollerContent", &MilestonePanel::scrollerContent);
  schema.Field("scrollRect", &MilestonePanel::scrollRect);
}

void MilestonePanel::OnEnable() {
  for (const Ref<MilestoneItem>& each : instances) {
    if (each) each->Object().Destroy();
  }
  instances.clear();
  const MissionController& missions = *MissionController::instance;
  size_t current = 0;
  for (const std::shared_ptr<Milestone>& milestone : missions.milestones) {
    if (milestone == missions.currentMilestone) current = instances.size();
    const Ref<MilestoneItem> made = Instantiate(item, scrollerContent);
    made->Initialize(*milestone);
    instances.push_back(made);
  }
  if (scrollRect) StartRoutine(ShowCurrentMilestone(current));
}

Routine MilestonePanel::ShowCurrentMilestone(size_t index) {
  // The new items have their places once the list has been laid out; the old ones are gone then.
  scrollRect->SetPosition(0);
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (index >= instances.size() || !instances[index]) co_return;
  const Ref<UiRect> rect = instances[index]->GetComponent<UiRect>();
  if (!rect) co_return;
  // Coming from the far end, the milestone stops with its heading at the top of the list.
  scrollRect->SetPosition(scrollRect->Range());
  scrollRect->Reveal(*rect, kRevealPadding);
}

}  // namespace game
