/*
 * Fills one reward cell in a fixed order: SetReward stores the reward, CreateModel reads it back
 * to put a model or an icon in place, the label is written, and Fit has the slot frame what it now
 * holds.
 */
#include "online/battle_pass/battle_pass_reward.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "online/battle_pass/child_mesh_fitter.h"
#include "online/rewards/reward_item.h"

namespace game {
namespace {

/// Turned so that the model shows its front and its side.
constexpr float kModelYaw = 135;

}  // namespace

void BattlePassReward::Describe(Schema<BattlePassReward>& schema) {
  schema.Required("rewardLabel", &BattlePassReward::rewardLabel);
  schema.Required("rewardSlot", &BattlePassReward::rewardSlot);
  schema.Field("rewardIcon", &BattlePassReward::rewardIcon);
}

// The plural is the menu name with an "s" added, so 3 of "Coin" reads "3 Coins", while an amount
// of 1 or less gives the bare name.
std::string BattlePassReward::Label(const BattleReward& reward) {
  if (reward.amount > 1) return fmt::format("{} {}s", reward.amount, reward.asset->menuName);
  return reward.asset->menuName;
}

void BattlePassReward::SetReward(const BattleReward& reward) {
  reward_ = reward;
  rewardModel = CreateModel();
  rewardLabel->SetText(Label(reward));
  Fit();
}

// Works from reward_, which must be set before the call.
Ref<SceneObject> BattlePassReward::CreateModel() {
  const Ref<SceneObject> model = RewardModels::Show(*rewardSlot, *reward_.asset);
  if (model) model->SetLocalEuler(model->LocalEuler() + Vec3(0, kModelYaw, 0));
  if (rewardIcon) {
    rewardIcon->sprite = reward_.asset->sprite;
    // With a model in the slot the icon is hidden, so the two never show together.
    rewardIcon->Object().SetActive(!model);
  }
  return model;
}

void BattlePassReward::Fit() { rewardSlot->FitChildren(); }

}  // namespace game
