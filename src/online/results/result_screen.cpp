/*
 * Works out, pays and displays what a match earned. ResultScreen::Open only stores the callback,
 * match length and place; DoOpen then computes the gains, grants and saves them, and starts
 * CountUp, which animates from the old totals to the new ones through ShowCount. The rewards
 * therefore never depend on the animation finishing. Close stops the animation, hides the root,
 * runs the callback and destroys the object. RankupBar is independent of this and keeps its own
 * fill, moved by key presses.
 */
#include "online/results/result_screen.h"

#include "accounts/profile/player_profile.h"
#include "engine/content/load.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/assets/asset_collection.h"
#include "framework/text/script_localization.h"
#include "online/battle_pass/battle_pass.h"
#include "online/game_info.h"

namespace game {
namespace {

constexpr std::string_view kTemplate = "online/results/ResultScreen";
constexpr std::string_view kOlderPass = "battlepass01";
constexpr std::string_view kFameId = "fame";
constexpr float kExperiencePerSecond = 1.2f;
constexpr float kLeastShare = 0.2f;
constexpr float kFameForFirst = 5;
constexpr float kShowAfter = 1;
constexpr float kCountSeconds = 2;
constexpr float kFamePerRank = 1000;
constexpr float kSegmentDegrees = 45;
const Color kLitSegment = engine::kWhite;

// In the default rounding mode, ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void UiPopupBase::Describe(Schema<UiPopupBase>& schema) {
  schema.Required("root", &UiPopupBase::root);
  schema.Field("headerLabel", &UiPopupBase::headerLabel);
  schema.Action("Close", &UiPopupBase::Close);
}

void UiPopupBase::Open(Callback callback) { OnCompleteCallback = std::move(callback); }

void UiPopupBase::Close() {
  root->SetActive(false);
  // The callback is taken out before it runs, so a second Close does not repeat it, and a callback
  // that opens the popup again can store a new one.
  if (Callback done = std::exchange(OnCompleteCallback, {})) done();
}

void ResultScreen::Describe(Schema<ResultScreen>& schema) {
  schema.Extends<UiPopupBase>();
  schema.Field("burnEffectPrefab", &ResultScreen::burnEffectPrefab);
  schema.Required("fameMeter", &ResultScreen::fameMeter);
  schema.Required("experienceMeter", &ResultScreen::experienceMeter);
  schema.Required("rankLabel", &ResultScreen::rankLabel);
  schema.Required("levelLabel", &ResultScreen::levelLabel);
  schema.Field("position", &ResultScreen::position);
  schema.Field("gameLength", &ResultScreen::gameLength);
  schema.Action("DoOpen", [](ResultScreen& screen) { screen.DoOpen(PlayerProfile::local()); });
}

// Returns null when the template cannot be loaded, so callers must test the result before opening
// it.
Ref<ResultScreen> ResultScreen::Create() {
  const Template<ResultScreen> original = engine::LoadTemplate<ResultScreen>(kTemplate);
  if (!original) {
    log::Error("Could not find resultScreen from resources.");
    return {};
  }
  return Instantiate(original);
}

void ResultScreen::Open(Callback callback, float length, float relativePosition) {
  // Kept apart from OnCompleteCallback until DoOpen hands it over, so closing before then does not
  // run it.
  endCallback = std::move(callback);
  gameLength = length;
  position = relativePosition;
}

void ResultScreen::Close() {
  // Stopped first, because a CountUp still waiting would otherwise show the root again after it
  // was hidden.
  StopAllRoutines();
  UiPopupBase::Close();
  Object().Destroy();
}

void ResultScreen::DoOpen(PlayerProfile& profile) {
  // The share has a floor of 0.2, so last place still earns something: a 100 second match gives
  // 120 experience for first place and 24 for last. Fame has no such floor and runs from 0 to 5,
  // with 0.5 giving 2.
  const int experienceGain =
      RoundHalfEven(gameLength * kExperiencePerSecond * std::clamp(position, kLeastShare, 1.0f));
  const int fameGain = RoundHalfEven(position * kFameForFirst);
  const Ref<BattlePass> pass = BattlePass::Current();
  const Ref<ItemAsset> fame = AssetCollection::FindAssetByType<ItemAsset>(kFameId);
  // The old totals must be read before the grants below, or the meters would start from amounts
  // that already include the gain.
  const float oldExperience = pass ? pass->GetPlayerExperience(profile) : 0;
  const auto oldFame = static_cast<float>(profile.Inventory.Count(kFameId));
  if (pass) pass->AddToInventory(profile.Inventory, experienceGain);
  if (fame) fame->AddToInventory(profile.Inventory, fameGain);

  // Both levels are rounded down: going from 3.8 to 5.1 asks the older pass for the rewards
  // between 3 and 5.
  const int startLevel = static_cast<int>(std::floor(BattlePass::GetLevel(oldExperience)));
  const int newLevel = static_cast<int>(
      std::floor(BattlePass::GetLevel(oldExperience + static_cast<float>(experienceGain))));
  if (const Ref<BattlePass> older = AssetCollection::FindAssetByType<BattlePass>(kOlderPass)) {
    for (const BattleReward& reward : older->GetRewards(startLevel, newLevel)) {
      reward.AddToInventory(profile.Inventory);
    }
  }
  // Saved before the animation starts, so leaving during the count loses nothing.
  PlayerProfile::Save();
  UiPopupBase::Open(endCallback);
  StartRoutine(CountUp(oldExperience, experienceGain, oldFame, fameGain));
}

Routine ResultScreen::CountUp(float oldExperience, int experienceGain, float oldFame,
                              int fameGain) {
  // Sets the meters to the old totals while waiting, so they are already right when the root is
  // shown.
  ShowCount(oldExperience, oldFame);
  co_await Seconds(kShowAfter);
  root->SetActive(true);
  for (float elapsed = 0; elapsed < kCountSeconds; elapsed += Time::Delta()) {
    const float t = elapsed / kCountSeconds;
    ShowCount(oldExperience + t * static_cast<float>(experienceGain),
              oldFame + t * static_cast<float>(fameGain));
    co_await NextFrame();
  }
  // The loop ends before t is sure to reach 1, so the exact totals are set here.
  ShowCount(oldExperience + static_cast<float>(experienceGain),
            oldFame + static_cast<float>(fameGain));
}

void ResultScreen::ShowCount(float experience, float fame) {
  const float level = BattlePass::GetLevel(experience);
  // The whole part of the level goes to the label and the fraction to the meter: 3.25 shows level
  // 3 and a quarter full. Likewise 2350 fame shows rank 3 with the meter at 0.35.
  experienceMeter->fillAmount = level - std::floor(level);
  fameMeter->fillAmount = std::fmod(fame, kFamePerRank) / kFamePerRank;
  levelLabel->SetText(fmt::format("{} {}", ScriptLocalization::General::Level(),
                                  static_cast<int>(std::floor(level))));
  rankLabel->SetText(fmt::format("{} {}", ScriptLocalization::General::Rank(),
                                 static_cast<int>(std::floor(fame / kFamePerRank)) + 1));
  if (!burnEffectPrefab) return;
  const std::array<Ref<engine::Surface>, 2> meters{experienceMeter, fameMeter};
  for (size_t i = 0; i < meters.size(); ++i) {
    // The effects are created on the first call and reused after that; burns and meters share the
    // same index.
    if (burns.size() <= i) {
      burns.push_back(Instantiate(burnEffectPrefab, Ref<SceneObject>(meters[i]->Object())));
    }
    const Ref<UiRect> rect = meters[i]->Object().GetComponent<UiRect>();
    const float width = rect ? rect->Size().x : 0;
    // Offsets the effect from the middle of the meter to the end of its fill: at 0.75 of a 200
    // wide meter, x is 50. Without a UiRect the width counts as 0 and it stays at the middle.
    burns[i]->SetLocalPosition({(meters[i]->fillAmount - 0.5f) * width, 0, 0});
  }
}

void RankupBar::Describe(Schema<RankupBar>& schema) {
  schema.Required("bar", &RankupBar::bar);
  schema.Required("images", &RankupBar::images);
  schema.Field("rankText", &RankupBar::rankText);
  schema.Required("divisionText", &RankupBar::divisionText);
  schema.Field("arcRange", &RankupBar::arcRange);
  schema.Field("fillAmount", &RankupBar::fillAmount);
  schema.Readout("fill", [](const RankupBar& bar) { return bar.fill; });
}

void RankupBar::OnStart() {
  initialFill = bar->fillAmount;
  fill = initialFill;
  // The unlit colour is read from the second image, so with fewer than two images it stays white.
  if (images.size() > 1) defaultColor = images[1]->color;
}

void RankupBar::OnUpdate() {
  const engine::Input& input = engine::Input::Get();
  // The press is only noted here and used in the next physics step, since a frame may pass without
  // one. Several presses before that step count as one.
  if (input.WasPressed(engine::Key::R)) fillNextStep = true;
  if (input.WasPressed(engine::Key::D)) {
    fill = 0;
    bar->fillAmount = 0;
    for (const Ref<Image>& image : images) image->color = defaultColor;
    if (rankText) rankText->SetText("Diamond");
    divisionText->Object().SetActive(true);
    divisionText->SetText("Division 6");
  }
}

void RankupBar::OnPhysicsStep() {
  if (!std::exchange(fillNextStep, false) || images.empty()) return;
  // fill is a share of the arc, capped at 1. With the default fillAmount a step adds 0.025 to
  // 0.075, at most 20.25 degrees of a 270 degree arc, so it cannot jump over a 45 degree segment.
  fill = std::min(fill + fillAmount * Random::Shared().Range(0.5f, 1.5f), 1.0f);
  // The surface takes a share of the whole circle, so a full 270 degree arc is 0.75.
  bar->fillAmount = fill * arcRange / 360;
  // Half of 270 degrees is 135, which lights index 3; with seven images that is division 3. A full
  // bar gives index 6, the last one, and the cap keeps the index in range when there are fewer
  // images.
  const int index = std::min(static_cast<int>(std::floor(fill * arcRange / kSegmentDegrees)),
                             static_cast<int>(images.size()) - 1);
  images[index]->color = kLitSegment;
  const int division = static_cast<int>(images.size()) - 1 - index;
  if (division <= 0) {
    if (rankText) rankText->SetText("Challenger");
    divisionText->Object().SetActive(false);
  } else {
    divisionText->SetText(fmt::format("Division {}", division));
  }
}

// Also runs from OnDestroy, when the bar or its images may already be gone, hence the null tests.
void RankupBar::ResetBar() {
  fill = 0;
  if (bar) bar->fillAmount = initialFill;
  for (const Ref<Image>& image : images) {
    if (image) image->color = defaultColor;
  }
}

}  // namespace game
