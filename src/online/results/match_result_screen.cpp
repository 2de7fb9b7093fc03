/*
 * Runs the end of a match as two pages on one screen. ShowResultScreen orders the players, gives
 * the first three a line each and tells the local player's place if it lies below;
 * NextButtonClicked then swaps in the rewards page, and a further click raises the closing events.
 * ShowRewardScreen pays at once and saves, while the reward visuals merely play out the change.
 * Both pages read the same match, taken from the running mode if none was set before.
 */
#include "online/results/match_result_screen.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/assets/scriptable_event.h"
#include "framework/text/script_localization.h"
#include "modes/game_mode_base.h"
#include "net/session/network.h"
#include "online/battle_pass/battle_pass.h"
#include "online/battle_pass/child_mesh_fitter.h"
#include "online/game_info.h"
#include "online/garage/vehicle_models.h"
#include "online/items/vehicle_definition.h"
#include "online/items/vehicle_status.h"
#include "online/rewards/reward_item.h"

namespace game {
namespace {

constexpr int kPlacesShown = 3;
constexpr float kDelayPerPlace = 0.2f;
constexpr float kDelayPerReward = 0.5f;
constexpr Color kLocalName{1, 0.935f, 0.273f, 1};
constexpr float kCountSeconds = 0.2f;
constexpr float kSoundFadeIn = 0.1f;
constexpr float kSoundFadeOut = 0.5f;
constexpr float kPunchSeconds = 0.4f;
constexpr float kScalePunch = 0.5f;
constexpr float kTurnPunch = 5;
/// For a best time when no mode is there to say how it is written.
constexpr std::string_view kTimeFormat = "0.00";

std::vector<MatchInfo::Player> Ordered(const MatchInfo& match, ScoreType type) {
  switch (type) {
    case ScoreType::Points:
      return match.PlayersByScore();
    case ScoreType::BestTime:
      return match.PlayersByBestTime();
    case ScoreType::Race:
      return match.PlayersByRacePosition();
  }
  // Reached by a value outside the enumerators, which is ranked as a race.
  return match.PlayersByRacePosition();
}

ScoreType ModeScoreType(const MatchInfo& match) {
  return GameModeBase::Instance ? GameModeBase::Instance->scoreType : match.scoreType;
}

}  // namespace

void MatchResultItem::Describe(Schema<MatchResultItem>& schema) {
  schema.Required("meshRoot", &MatchResultItem::meshRoot);
  schema.Field("animationSfx", &MatchResultItem::animationSfx);
  schema.Required("borderImage", &MatchResultItem::borderImage);
  schema.Required("avatarImage", &MatchResultItem::avatarImage);
  schema.Required("scoreText", &MatchResultItem::scoreText);
  schema.Required("nameText", &MatchResultItem::nameText);
  schema.Required("placementText", &MatchResultItem::placementText);
}

// Fills in everything but the score, which waits for the delay behind a dash. scoreType must be
// set before the delay ends, since DoAnimation reads it then; ShowResultScreen sets it before this
// call.
void MatchResultItem::AnimateResult(const MatchPlayerInfo& player, int placement, float delay) {
  nameText->SetText(player.name);
  scoreText->SetText("-");
  const GameInfo& info = GameInfo::Instance();
  if (const Ref<ItemAsset> avatar = info.GetAvatarAsset(player.avatar); avatar && avatar->sprite) {
    avatarImage->sprite = avatar->sprite;
  }
  placementText->SetText(MatchInfo::GetPositionString(placement));
  const bool local = net::Network::IsLocalHumanPlayer(player.playerId);
  if (local) nameText->color = kLocalName;
  borderImage->SetEnabled(local);

  meshRoot->Clear();
  if (const Ref<VehicleDefinition> vehicle = info.GetVehicleById(player.vehicle)) {
    VehicleStatus painted;
    painted.SelectedCustomizationId =
        vehicle->GetCustomization(player.vehicleCustomization) ? player.vehicleCustomization : "";
    VehicleModels::Build(*vehicle, &painted, meshRoot->Content());
  }
  meshRoot->FitChildren();

  const Ref<MatchResultItem> self(this);
  // The callback owns a copy of player, so the match may change in the meantime. The line itself
  // may be gone, as moving on to the rewards destroys the list, hence the check of self.
  tween::Sequence(self).AppendInterval(delay).AppendCallback([self, player, placement] {
    if (self) self->DoAnimation(player, placement);
  });
}

// Points count up from scoreCounter to the score in 0.2 seconds, after which the sound fades and
// stops. A best time is written at once, and for ScoreType::Race the dash stays.
void MatchResultItem::DoAnimation(const MatchPlayerInfo& player, int) {
  if (animationSfx) {
    animationSfx->volume = 0;
    animationSfx->Play();
    tween::To(animationSfx, &AudioSource::volume, 1.0f, kSoundFadeIn);
  }
  if (scoreType == ScoreType::Points) {
    const Ref<MatchResultItem> self(this);
    const Ref<AudioSource> sound = animationSfx;
    tween::Value(self, scoreCounter, player.score, kCountSeconds,
                 [](MatchResultItem& item, int value) {
                   item.scoreCounter = value;
                   item.scoreText->SetText(std::to_string(value));
                 })
        .OnComplete([sound] {
          if (!sound) return;
          tween::To(sound, &AudioSource::volume, 0.0f, kSoundFadeOut).OnComplete([sound] {
            if (sound) sound->Stop();
          });
        });
  } else if (scoreType == ScoreType::BestTime) {
    const Ref<GameModeBase> mode = GameModeBase::Instance;
    scoreText->SetText(FormatNumber(player.bestTime, mode ? mode->scoreFormat : kTimeFormat));
  }
}

void MatchResultScreen::Describe(Schema<MatchResultScreen>& schema) {
  schema.Required("title", &MatchResultScreen::title);
  schema.Required("resultList", &MatchResultScreen::resultList);
  schema.Required("rewardList", &MatchResultScreen::rewardList);
  schema.Field("ownPlaceText", &MatchResultScreen::ownPlaceText);
  schema.Required("itemPrefab", &MatchResultScreen::itemPrefab);
  schema.Field("matchCompletedEvent", &MatchResultScreen::matchCompletedEvent);
  schema.Field("matchWonEvent", &MatchResultScreen::matchWonEvent);
  schema.Field("stampSfx", &MatchResultScreen::stampSfx);
  schema.Field("menuButton", &MatchResultScreen::menuButton);
  schema.Field("onClosed", &MatchResultScreen::onClosed);
  schema.Action("NextButtonClicked", &MatchResultScreen::NextButtonClicked);
  schema.Action("MenuButtonClicked", &MatchResultScreen::MenuButtonClicked);
  schema.Readout("page", [](const MatchResultScreen& screen) { return screen.page; });
}

PlayerProfile& MatchResultScreen::Profile() const {
  return playerProfile ? *playerProfile : PlayerProfile::local();
}

void MatchResultScreen::ShowResultScreen() {
  if (stampSfx) stampSfx->Play();
  title->SetText(engine::unicode::ToUpper(ScriptLocalization::General::Results()));
  resultList->DestroyChildren();
  // Keeps a pointer to the mode's match, not a copy, so that match must still exist when the
  // rewards page reads it again. With no match at all the page stays at its title.
  if (!match && GameModeBase::Instance) match = &GameModeBase::Instance->Match();
  if (!match) return;
  const ScoreType type = ModeScoreType(*match);
  const std::vector<MatchInfo::Player> players = Ordered(*match, type);
  // Places count from 1 and the list from 0. Two players give two lines, starting after 0.2 and
  // 0.4 seconds.
  for (int placement = 1; placement <= std::min(kPlacesShown, static_cast<int>(players.size()));
       ++placement) {
    const MatchPlayerInfo& player = *players[placement - 1];
    const Ref<MatchResultItem> line = Instantiate(itemPrefab, resultList);
    line->scoreType = type;
    line->AnimateResult(player, placement, static_cast<float>(placement) * kDelayPerPlace);
    if (net::Network::IsLocalHumanPlayer(player.playerId)) TriggerEvents(placement);
  }
  ShowOwnPlace(players);
  AnimatePageIn();
}

void MatchResultScreen::ShowOwnPlace(const std::vector<MatchInfo::Player>& players) {
  if (!ownPlaceText) return;
  const auto own = std::ranges::find_if(players, [](const MatchInfo::Player& player) {
    return net::Network::IsLocalHumanPlayer(player->playerId);
  });
  // A player not in the list gives one past the last place, which the test against end() rules out
  // before own is read. Fifth of eight is index 4, so place 5, and shows the text; third already
  // has a line above, so the text is hidden.
  const int placement = static_cast<int>(own - players.begin()) + 1;
  const bool below = own != players.end() && placement > kPlacesShown;
  ownPlaceText->Object().SetActive(below);
  if (!below) return;
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  std::string text =
      fmt::format("You came {} of {}", MatchInfo::GetPositionString(placement), players.size());
  if (mode && mode->scoreType == ScoreType::Points) {
    text += fmt::format(" with {} points", engine::FormatNumber((*own)->score, mode->scoreFormat));
  }
  // The car that was taken out first must not read as one that raced on to the end.
  if (mode && mode->IsKnockedOut((*own)->playerId)) text = "Knocked out!\n" + text;
  ownPlaceText->SetText(text);
}

void MatchResultScreen::TriggerEvents(int placement) {
  // First place raises the win and then the completion; any other place passed in raises the
  // completion alone.
  if (placement == 1 && matchWonEvent) matchWonEvent->Invoke();
  if (matchCompletedEvent) matchCompletedEvent->Invoke();
}

void MatchResultScreen::AnimatePageIn() {
  const Ref<SceneObject> screen(Object());
  tween::PunchScale(screen, Vec3(kScalePunch), kPunchSeconds, 10, 1);
  tween::PunchRotation(screen, Vec3(kTurnPunch), kPunchSeconds, 10, 1);
}

void MatchResultScreen::NextButtonClicked() {
  // The page number moves before the rewards are paid, so a further click closes the screen
  // instead of paying again. The result list is destroyed for good, which makes this a one-way
  // step.
  if (page == 0) {
    page = 1;
    resultList->Destroy();
    if (ownPlaceText) ownPlaceText->Object().SetActive(false);
    ShowRewardScreen();
    return;
  }
  OnDialogClosed.Raise();
  onClosed.Raise();
}

// Only from the rewards page, so that nobody leaves before being paid.
void MatchResultScreen::MenuButtonClicked() {
  if (page == 1) OnMenuChosen.Raise();
}

void MatchResultScreen::ShowRewardScreen() {
  if (stampSfx) stampSfx->Play();
  title->SetText(engine::unicode::ToUpper(ScriptLocalization::General::Rewards()));
  rewardList->SetActive(true);
  if (menuButton) menuButton->SetActive(offerMenu);
  PlayerProfile& profile = Profile();
  // With no match there is no standing to pay by, so nothing is added or saved.
  if (!match) return;
  // The count is held to at least 1 even for an empty match, and playerId must have a value by
  // now.
  const MatchStanding standing{
      .position = match->GetPlayerPosition(*net::Network::playerId),
      .playerCount = std::max(match->PlayerCount(), 1),
      .sessionLength = match->SessionLength,
  };
  // The whole list is worked out before the first reward is added, so no reward can change the
  // size of another.
  const std::vector<BattleReward> rewards = GameInfo::Instance().GetMatchRewards(profile, standing);
  for (size_t i = 0; i < rewards.size(); ++i) {
    AddReward(profile, *rewards[i].asset, rewards[i].amount,
              static_cast<float>(i) * kDelayPerReward);
  }
  // Comes after the rewards so that the level takes in any experience just paid. The larger value
  // wins: claimed 4 at level 6 becomes 6, and claimed 7 stays 7.
  if (const Ref<BattlePass> pass = BattlePass::Current()) {
    if (const Ref<BattlePassItemToken> token =
            profile.Inventory.GetItem<BattlePassItemToken>(pass->id)) {
      token->ClaimedLevel = std::max(token->ClaimedLevel, pass->GetPlayerLevelInt(profile));
    }
  }
  AnimatePageIn();
  PlayerProfile::Save();
}

void MatchResultScreen::AddReward(PlayerProfile& profile, const ItemAsset& reward, int amount,
                                  float delay) {
  if (amount == 0) return;
  if (reward.rewardItemPrefab) {
    const Ref<SceneObject> visual = Instantiate(reward.rewardItemPrefab, rewardList);
    // Read before the reward is added, so that the visual can count from the old amount: 120 held
    // and 30 won run from 120 to 150. The inventory gets the 30 at once whatever the delay, and
    // also when the reward has no prefab.
    const int old = reward.Count(profile.Inventory);
    if (const Ref<RewardItem> item = visual->GetComponent<RewardItem>()) {
      item->AnimateResult(reward, old, old + amount, delay);
    }
  }
  reward.AddToInventory(profile.Inventory, amount);
}

}  // namespace game
