/*
 * Fills a popup with reward rows that appear one after another. Add collects the data, Show clears
 * the old rows and schedules one ShowReward call per entry, and each of those calls builds the row
 * at rewardIndex and moves the index on. A row copies its reward and picks its own icon.
 */
#include "tycoon_ui/rewards/rewards_ui.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace game {

void RewardItemUI::Describe(Schema<RewardItemUI>& schema) {
  schema.Required("title", &RewardItemUI::title);
  schema.Required("description", &RewardItemUI::description);
  schema.Required("icon", &RewardItemUI::icon);
  schema.Field("iconDefault", &RewardItemUI::iconDefault);
  schema.Field("icons", &RewardItemUI::icons);
}

void RewardItemUI::Initialize(Wrenchwolds::Reward value) {
  reward = std::move(value);
  UpdateUI();
}

void RewardItemUI::UpdateUI() {
  title->SetText(reward.title);
  description->SetText(reward.description);
  const auto type = static_cast<size_t>(reward.type);
  // The reward's own icon wins, then the one listed for its type, then the default. A negative
  // type becomes a huge size_t, fails the bound check and so also ends at the default.
  if (reward.icon) {
    icon->sprite = reward.icon;
  } else if (type < icons.size() && icons[type]) {
    icon->sprite = icons[type];
  } else {
    icon->sprite = iconDefault;
  }
}

void RewardsUI::Describe(Schema<RewardsUI>& schema) {
  schema.Field("rewardShowInterval", &RewardsUI::rewardShowInterval);
  schema.Required("rewardContainer", &RewardsUI::rewardContainer);
  schema.Required("pf_RewardItem", &RewardsUI::pf_RewardItem);
}

void RewardsUI::Show() {
  log::Info("Showing rewards popup");
  log::Info("{} reward items", rewardData.size());
  rewards.clear();
  rewardContainer->DestroyChildren();
  for (size_t i = 0; i < rewardData.size(); ++i) {
    // With an interval of 0.5 the rows come at 0.5, 1.0 and 1.5 seconds.
    const double delay = rewardShowInterval + rewardShowInterval * static_cast<double>(i);
    log::Info("Invoking ShowRewards in {}", delay);
    CallAfter(delay, &RewardsUI::ShowReward);
  }
  rewardIndex = 0;
}

void RewardsUI::ShowReward() {
  // The delayed calls carry no row number and rely on rewardIndex, so a call that comes after the
  // last row must stop here.
  if (rewardIndex >= rewardData.size()) return;
  log::Info("Showing reward");
  const Ref<RewardItemUI> row = Instantiate(pf_RewardItem, rewardContainer);
  rewards.push_back(row);
  row->Initialize(rewardData[rewardIndex]);
  SceneObject& object = row->Object();
  // Rows hang downwards from the container: index 2 sits at y = -280.
  object.SetLocalPosition({0, -kRowSpacing * static_cast<float>(rewardIndex), 0});
  // Starts at nothing so that the tween can grow the row to full size in half a second.
  object.SetLocalScale(Vec3(0));
  tween::Scale(Ref<SceneObject>(object), 1.0f, 0.5f).Unscaled();
  ++rewardIndex;
}

}  // namespace game
