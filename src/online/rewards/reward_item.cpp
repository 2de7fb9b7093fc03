/*
 * Fills in the visual of a granted reward when `AnimateResult` is called. The coin, avatar,
 * vehicle and customization visuals set their text, icon and model in that one call, and the last
 * three build the model through `RewardModels::Show`. The experience and fame visuals draw the old
 * amount first, then start a tween whose steps store the gain so far in `amountCounter` and redraw
 * through `ShowCount`. Their level-up object stays hidden until the tween completes.
 */
#include "online/rewards/reward_item.h"

#include "accounts/profile/identity_widgets.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/world/sprite_renderer.h"
#include "framework/text/script_localization.h"
#include "framework/util/arena_utils.h"
#include "online/battle_pass/battle_pass.h"
#include "online/battle_pass/child_mesh_fitter.h"
#include "online/game_info.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"

namespace game {
namespace {

constexpr float kCountSeconds = 1;
constexpr float kSoundFadeIn = 0.1f;
constexpr float kSoundFadeOut = 0.5f;

// A loss gets no sign here because the formatted number brings its own minus: 5 gives "+5", -5
// gives "-5".
std::string_view SignOf(int oldAmount, int newAmount) { return oldAmount < newAmount ? "+" : ""; }

// An item without a sprite hides the whole image object, so no blank image is left on screen.
void ShowIcon(Image& icon, const ItemAsset& item) {
  icon.Object().SetActive(bool(item.sprite));
  icon.sprite = item.sprite;
}

// Does nothing without a sound, so callers may pass an optional source as it is.
void FadeSound(Ref<AudioSource> sound, float to, float seconds, bool stopAfter) {
  if (!sound) return;
  const engine::Tween fade = tween::To(sound, &AudioSource::volume, to, seconds);
  if (stopAfter)
    fade.OnComplete([sound] {
      // Tested again because the source can be destroyed while the fade runs.
      if (sound) sound->Stop();
    });
}

}  // namespace

namespace RewardModels {

Ref<SceneObject> Show(ChildMeshFitter& fitter, const ItemAsset& item) {
  // Cleared before the prefab test, so that an item without a model leaves the fitter empty
  // instead of showing the previous item.
  fitter.Clear();
  if (!item.itemPrefab) return {};
  const Ref<SceneObject> model = Instantiate(item.itemPrefab, fitter.Content());
  // The cast gives null for anything but a customization, whose own prefab replaces child 0 of the
  // model just made.
  if (const auto* paint = dynamic_cast<const VehicleCustomization*>(&item)) {
    if (paint->prefab) {
      // The default body has to be child 0 of the item prefab. It is destroyed at once, not at the
      // end of the frame, so the new body can take index 0 without the old one beside it.
      if (model->ChildCount() > 0) model->Child(0).DestroyNow();
      Instantiate(paint->prefab, model)->SetSiblingIndex(0);
    } else {
      // The model stays up with its default body in this case; the error names the fitter's
      // object, not the item.
      log::Error("Invalid customization: {}", fitter.Object().Name());
    }
  }
  // These two components take the item's sprite on the model itself, and a part that is not
  // assigned is skipped.
  if (const Ref<BattlePassAvatarItem> coin = model->GetComponent<BattlePassAvatarItem>()) {
    if (coin->spriteFront) coin->spriteFront->SetSprite(item.sprite);
    if (coin->spriteBack) coin->spriteBack->SetSprite(item.sprite);
  }
  if (const Ref<AvatarPortraitItem> portrait = model->GetComponent<AvatarPortraitItem>()) {
    if (portrait->avatar) portrait->avatar->sprite = item.sprite;
  }
  // Done after the paint's body is in place, so that the body gets the layer too; the fitting also
  // comes after that swap.
  ArenaUtils::SetLayerRecursively(model, fitter.Object().Layer());
  fitter.FitChildren();
  return model;
}

}  // namespace RewardModels

void RewardItemCoin::Describe(Schema<RewardItemCoin>& schema) {
  schema.Required("amount", &RewardItemCoin::amount);
}

// Shows the difference, not the total: going from 100 to 150 reads "+50".
void RewardItemCoin::AnimateResult(const ItemAsset&, int oldAmount, int newAmount, float) {
  amount->SetText(fmt::format("+{}", newAmount - oldAmount));
}

// Here and in the classes below, a reference bound with `Required` is used without a null test,
// while one bound with `Field` is tested before use. Changing one to the other means changing
// `AnimateResult` as well.
void RewardItemAvatar::Describe(Schema<RewardItemAvatar>& schema) {
  schema.Field("meshRoot", &RewardItemAvatar::meshRoot);
  schema.Required("icon", &RewardItemAvatar::icon);
}

void RewardItemAvatar::AnimateResult(const ItemAsset& item, int, int, float) {
  if (meshRoot) RewardModels::Show(*meshRoot, item);
  ShowIcon(*icon, item);
}

void RewardItemVehicle::Describe(Schema<RewardItemVehicle>& schema) {
  schema.Required("meshRoot", &RewardItemVehicle::meshRoot);
  schema.Field("icon", &RewardItemVehicle::icon);
  schema.Required("vehicleName", &RewardItemVehicle::vehicleName);
}

void RewardItemVehicle::AnimateResult(const ItemAsset& item, int, int, float) {
  RewardModels::Show(*meshRoot, item);
  const auto* vehicle = dynamic_cast<const VehicleDefinition*>(&item);
  // An item that is not a `VehicleDefinition` falls back to its menu name. Either name is shown in
  // quotation marks.
  vehicleName->SetText(fmt::format("\"{}\"", vehicle ? vehicle->vehicleName : item.menuName));
  if (icon) ShowIcon(*icon, item);
}

void RewardItemVehicleCustomization::Describe(Schema<RewardItemVehicleCustomization>& schema) {
  schema.Required("meshRoot", &RewardItemVehicleCustomization::meshRoot);
  schema.Field("icon", &RewardItemVehicleCustomization::icon);
}

void RewardItemVehicleCustomization::AnimateResult(const ItemAsset& item, int, int, float) {
  RewardModels::Show(*meshRoot, item);
  if (icon) ShowIcon(*icon, item);
}

void RewardItemXP::Describe(Schema<RewardItemXP>& schema) {
  schema.Required("levelUp", &RewardItemXP::levelUp);
  schema.Field("animationSfx", &RewardItemXP::animationSfx);
  schema.Required("levelText", &RewardItemXP::levelText);
  schema.Required("amountText", &RewardItemXP::amountText);
  schema.Required("amountGainedText", &RewardItemXP::amountGainedText);
  schema.Required("progressImage", &RewardItemXP::progressImage);
}

void RewardItemXP::AnimateResult(const ItemAsset&, int oldAmount, int newAmount, float) {
  amountText->SetText("-");
  // Levels are fractional, so whole levels are compared: 3.9 to 4.1 counts as a level-up, 3.2 to
  // 3.8 does not.
  const bool levelsUp = std::floor(BattlePass::GetLevel(static_cast<float>(oldAmount))) <
                        std::floor(BattlePass::GetLevel(static_cast<float>(newAmount)));
  const std::string sign(SignOf(oldAmount, newAmount));
  levelUp->SetActive(false);
  if (animationSfx) {
    // Starts silent so that the fade-in has somewhere to rise from; the completion callback below
    // fades it out and stops it.
    animationSfx->volume = 0;
    animationSfx->Play();
    FadeSound(animationSfx, 1, kSoundFadeIn, false);
  }
  // Draws the starting state right away, before the tween's first step.
  ShowCount(amountCounter, oldAmount, sign);
  const Ref<RewardItemXP> self(this);
  tween::Value(self, amountCounter, static_cast<float>(newAmount - oldAmount), kCountSeconds,
               [oldAmount, sign](RewardItemXP& item, float gained) {
                 item.amountCounter = gained;
                 item.ShowCount(gained, oldAmount, sign);
               })
      .OnComplete([self, levelsUp] {
        // The visual may be gone by the time the count ends, for instance when the reward list is
        // emptied on closing.
        if (!self) return;
        FadeSound(self->animationSfx, 0, kSoundFadeOut, true);
        self->levelUp->SetActive(levelsUp);
      });
}

// Draws one moment of the count. The level is worked out anew from the running total, so the bar
// starts over at each level crossed. If level 4 needs 1000 and level 5 needs 1500, an old amount
// of 900 with 300 gained gives 1200: the bar stands at 0.4 and the text reads "200 / 500".
void RewardItemXP::ShowCount(float gained, int oldAmount, std::string_view sign) {
  const float experience = gained + static_cast<float>(oldAmount);
  const int level = static_cast<int>(std::floor(BattlePass::GetLevel(experience)));
  const auto from = static_cast<float>(BattlePass::GetRequiredExperience(level));
  const auto to = static_cast<float>(BattlePass::GetRequiredExperience(level + 1));
  progressImage->SetValueWithoutNotify((experience - from) / (to - from));
  amountText->SetText(fmt::format("{} / {}", RoundToInt(experience - from), RoundToInt(to - from)));
  // Below one whole point the text is left alone, which avoids showing "+0 XP".
  if (std::abs(gained) >= 1) {
    amountGainedText->SetText(fmt::format("{}{} XP", sign, static_cast<int>(std::floor(gained))));
  }
  levelText->SetText(fmt::format("{} {}", ScriptLocalization::General::Level(), level));
}

void RewardItemFame::Describe(Schema<RewardItemFame>& schema) {
  schema.Required("levelUp", &RewardItemFame::levelUp);
  schema.Required("levelText", &RewardItemFame::levelText);
  schema.Field("levelText2", &RewardItemFame::levelText2);
  schema.Required("amountText", &RewardItemFame::amountText);
  schema.Required("amountGainedText", &RewardItemFame::amountGainedText);
  schema.Required("progressImage", &RewardItemFame::progressImage);
}

void RewardItemFame::AnimateResult(const ItemAsset&, int oldAmount, int newAmount, float) {
  amountText->SetText("-");
  // This dash stays if the amount does not change, since `ShowCount` writes a gain only from 1
  // upwards.
  amountGainedText->SetText("-");
  const GameInfo& info = GameInfo::Instance();
  // Compares the ranks before and after, so crossing several ranks still shows the level-up object
  // once.
  const bool ranksUp = info.FameToRank(oldAmount) < info.FameToRank(newAmount);
  const std::string sign(SignOf(oldAmount, newAmount));
  levelUp->SetActive(false);
  ShowCount(amountCounter, oldAmount, sign);
  // The extra hundredth lets the last whole number show.
  const Ref<RewardItemFame> self(this);
  // From 10 to 15 the count ends at 5.01, which floors to 5. From 10 to 5 it ends at -4.99, which
  // floors to -5.
  tween::Value(self, amountCounter, static_cast<float>(newAmount - oldAmount) + 0.01f,
               kCountSeconds,
               [oldAmount, sign](RewardItemFame& item, float gained) {
                 item.amountCounter = gained;
                 item.ShowCount(gained, oldAmount, sign);
               })
      .OnComplete([self, ranksUp] {
        if (self) self->levelUp->SetActive(ranksUp);
      });
}

void RewardItemFame::ShowCount(float gained, int oldAmount, std::string_view sign) {
  const GameInfo& info = GameInfo::Instance();
  const float fame = gained + static_cast<float>(oldAmount);
  // Rank is looked up by whole points, so a new rank appears when the running total reaches its
  // threshold, not when it rounds up to it.
  const int rank = info.FameToRank(static_cast<int>(std::floor(fame)));
  const auto from = static_cast<float>(info.GetFameRequiredForLevel(rank));
  const auto to = static_cast<float>(info.GetFameRequiredForLevel(rank + 1));
  progressImage->SetValueWithoutNotify((fame - from) / (to - from));
  amountText->SetText(fmt::format("{} / {}", RoundToInt(fame - from), RoundToInt(to - from)));
  if (std::abs(gained) >= 1) {
    amountGainedText->SetText(fmt::format("{}{}", sign, static_cast<int>(std::floor(gained))));
  }
  levelText->SetText(std::to_string(rank));
  // The second label is optional and carries the word for rank; the first shows the bare number.
  if (levelText2)
    levelText2->SetText(fmt::format("{} {}", ScriptLocalization::General::Rank(), rank));
}

}  // namespace game
