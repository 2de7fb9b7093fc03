/*
 * Shows the race challenge held by LeaderboardController: a HUD button with rank and countdown, a
 * view for claiming rewards, a preview of the reward tiers, and the board itself. The controller
 * announces news through UIInfoEvent, which carries a stateInfo and a Package variant; the widgets
 * listen while enabled and pick out the states that concern them. State that arrived earlier is
 * read straight from the controller, because the event doesn't repeat it for a widget opened
 * later. A rank of -1 is treated as having no rank.
 */
#include "tycoon_ui/challenge/leaderboard_widgets.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/assets/icon_collection.h"
#include "framework/flow/game_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/tier_title_text.h"

namespace game {
namespace {

using stateInfo = LeaderboardController::stateInfo;

// Dereferences the instance unchecked. Code that can run before the controller exists, such as the
// HUD button's tick and level handlers, has to test the instance first.
LeaderboardController& Leaderboard() { return *LeaderboardController::instance; }

// A package holding another alternative of the variant yields nullopt, so callers handle a wrong
// payload and a missing rank in the same way.
std::optional<RaceRanking> RankingIn(const LeaderboardController::Package& package) {
  const RaceRanking* ranking = std::get_if<RaceRanking>(&package);
  return ranking ? std::optional(*ranking) : std::nullopt;
}

/// Keeps letters, digits and underscores of any script, white space and "-".
std::string NickShown(std::string_view nick) {
  namespace unicode = engine::unicode;
  std::string shown;
  for (size_t at = 0; at < nick.size();) {
    // DecodeNext moves the position on by a whole character, which is why the loop has no
    // increment of its own. Dropping angle brackets and slashes also keeps a nick from carrying
    // text markup into the label: "<b>Al_1</b>" comes out as "bAl_1b".
    const char32_t character = unicode::DecodeNext(nick, at);
    if (unicode::IsLetterOrDigit(character) || unicode::IsWhiteSpace(character) ||
        character == U'_' || character == U'-') {
      shown += unicode::Encode(character);
    }
  }
  return shown;
}

}  // namespace

// The HUD button.

void LeaderBoardButtonUI::Describe(Schema<LeaderBoardButtonUI>& schema) {
  schema.Required("rankingText", &LeaderBoardButtonUI::rankingText);
  schema.Required("timeLeftText", &LeaderBoardButtonUI::timeLeftText);
  schema.Required("container", &LeaderBoardButtonUI::container);
}

void LeaderBoardButtonUI::OnEnable() {
  ListenWhileEnabled(GameController::OnTickEvent, &LeaderBoardButtonUI::OnTick);
  ListenWhileEnabled(LeaderboardController::UIInfoEvent, &LeaderBoardButtonUI::UpdateUI);
  ListenWhileEnabled(GameController::OnLevelLoaded, &LeaderBoardButtonUI::OnLevelLoaded);
}

void LeaderBoardButtonUI::ShowIfOnline() {
  // The instance test must come first, as Leaderboard() would otherwise dereference null. Without
  // a controller the button counts as offline and is hidden.
  const bool online = LeaderboardController::instance && Leaderboard().IsOnline();
  if (container->IsActive() != online) container->SetActive(online);
}

void LeaderBoardButtonUI::OnTick() {
  // The first city loads before the challenge's client has gone online.
  if (!container->IsActive()) ShowIfOnline();
  // The countdown is refreshed on ticks only while its text is already showing; SetTimeLeft,
  // called on level load or when the time arrives, is what first turns it on.
  if (timeLeftText->Object().IsActive() && LeaderboardController::instance) {
    SetTimeLeft(static_cast<float>(Leaderboard().challengeTimer));
  }
}

void LeaderBoardButtonUI::SetTimeLeft(float timer) {
  timeLeftText->Object().SetActive(true);
  timeLeftText->SetText(UIController::GetSecondsAsHMS(timer));
}

void LeaderBoardButtonUI::OnLevelLoaded() {
  ShowIfOnline();
  // Both texts are hidden before the controller is looked up, so that without one the early return
  // leaves no stale rank or time behind.
  timeLeftText->Object().SetActive(false);
  rankingText->Object().SetActive(false);
  if (!LeaderboardController::instance) return;
  SetRanking(Leaderboard().CurrentRaceRanking());
  SetTimeLeft(static_cast<float>(Leaderboard().challengeTimer));
}

// No ranking and a rank of -1 both hide the text, while a rank of 12 shows "#12".
void LeaderBoardButtonUI::SetRanking(const std::optional<RaceRanking>& ranking) {
  if (!ranking || ranking->ranking == -1) {
    rankingText->Object().SetActive(false);
    return;
  }
  rankingText->Object().SetActive(true);
  rankingText->SetText(fmt::format("#{}", ranking->ranking));
}

void LeaderBoardButtonUI::UpdateUI(stateInfo info, const LeaderboardController::Package&) {
  if (info == stateInfo::rankingReceived) {
    // Uses the ranking the controller holds, not the one in the package. When that is absent or
    // -1, the text is left as it is, so a rank already on display stays.
    const std::optional<RaceRanking>& held = Leaderboard().CurrentRaceRanking();
    if (held && held->ranking != -1) SetRanking(held);
  } else if (info == stateInfo::infoReceived) {
    // A new day's challenge comes without a rank.
    if (!Leaderboard().CurrentRaceRanking()) SetRanking(std::nullopt);
  } else if (info == stateInfo::challengeTimeLeftReceived) {
    SetTimeLeft(static_cast<float>(Leaderboard().challengeTimer));
  }
}

// A reward's tile.

void LeaderboardRewardItemUI::Describe(Schema<LeaderboardRewardItemUI>& schema) {
  schema.Required("rewardText", &LeaderboardRewardItemUI::rewardText);
  schema.Required("amountText", &LeaderboardRewardItemUI::amountText);
  schema.Required("icon", &LeaderboardRewardItemUI::icon);
  schema.Required("backGround", &LeaderboardRewardItemUI::backGround);
  schema.Field("highlightedColor", &LeaderboardRewardItemUI::highlightedColor);
  schema.Field("regularColor", &LeaderboardRewardItemUI::regularColor);
}

// Fills a tile from a reward wrapper whose MyReward may be null. In that case the name text is
// left untouched, the amount is still written, and the default icon is used.
void LeaderboardRewardItemUI::SetInfo(const LeaderboardRewardWrapper& reward) {
  if (reward.MyReward) rewardText->SetText(reward.MyReward->RewardName());
  amountText->SetText(fmt::format("x{}", reward.RewardAmount));
  rewardIcons = Leaderboard().GetRewardIcons();
  if (!rewardIcons) return;
  const size_t index = reward.MyReward ? static_cast<size_t>(reward.MyReward->MyRewardType()) : 0;
  // The reward type serves as an index into Icons, so the order of that list must match the enum's
  // values. With 3 icons, type 2 takes the last one, while type 3 is out of range and falls back
  // to DefaultIcon, as does an empty slot.
  if (reward.MyReward && index < rewardIcons->Icons.size() && rewardIcons->Icons[index]) {
    icon->sprite = rewardIcons->Icons[index];
  } else {
    icon->sprite = rewardIcons->DefaultIcon;
  }
}

void LeaderboardRewardItemUI::SetHighlighted(bool value) {
  // Repeating the current state returns early and leaves the background colour alone, so callers
  // may set it freely.
  if (value == highlighted) return;
  highlighted = value;
  ToggleBackgroundHighlight(value);
}

void LeaderboardRewardItemUI::ToggleBackgroundHighlight(bool higlight) {
  backGround->color = higlight ? highlightedColor : regularColor;
}

// Claiming a tile only hides it. Nothing is granted here, so hiding tiles quickly or slowly has no
// effect on what the player receives.
void LeaderboardRewardItemUI::ClaimRewardUI() { Object().SetActive(false); }

// The rewards view.

void LeaderBoardRewardView::Describe(Schema<LeaderBoardRewardView>& schema) {
  schema.Required("rewardText", &LeaderBoardRewardView::rewardText);
  schema.Required("rewardUIItemPrefab", &LeaderBoardRewardView::rewardUIItemPrefab);
  schema.Required("rewardItemsUIParent", &LeaderBoardRewardView::rewardItemsUIParent);
  schema.Required("claimAllButton", &LeaderBoardRewardView::claimAllButton);
  schema.Required("claimRewardButton", &LeaderBoardRewardView::claimRewardButton);
  schema.Action("ClaimReward", &LeaderBoardRewardView::ClaimReward);
  schema.Action("ClaimAllRewards", &LeaderBoardRewardView::ClaimAllRewards);
}

// Tiles already placed under the parent are collected for reuse, then hidden so that surplus ones
// don't show. The placement is copied before ClaimRewards is called, so the headline keeps the
// value from before that call whatever it does to the controller's state.
void LeaderBoardRewardView::OnCreate() {
  for (const Ref<SceneObject>& child : rewardItemsUIParent->Children()) {
    if (const Ref<LeaderboardRewardItemUI> tile = child->GetComponent<LeaderboardRewardItemUI>())
      rewardItemsUI.push_back(tile);
  }
  claimAllButton->SetActive(false);
  claimRewardButton->SetActive(false);
  DisableAllElements();
  prizeToClaim = Leaderboard().prizeToGiveNextOpen;
  Leaderboard().ClaimRewards();
  UpdateUI();
}

void LeaderBoardRewardView::OnEnable() {
  ListenWhileEnabled(LeaderboardController::UIInfoEvent, &LeaderBoardRewardView::OnStateChange);
}

void LeaderBoardRewardView::DisableAllElements() {
  for (const Ref<LeaderboardRewardItemUI>& tile : rewardItemsUI) tile->Object().SetActive(false);
}

void LeaderBoardRewardView::UpdateUI() {
  log::Info("Wow, you placed #{} in the challenge!<br>Here are your rewards.",
            prizeToClaim.position);
  // The number is placed between two translated halves. There is no space before it in the format,
  // so the first phrase has to bring its own if one is wanted.
  rewardText->SetText(fmt::format("{}{} {}", Translate("General/RaceChallengePlacement1"),
                                  prizeToClaim.position,
                                  Translate("General/RaceChallengePlacement2")));
  SetupViewForClaiming(Leaderboard().UseRewardsToGive());
  claimAllButton->SetActive(true);
  claimRewardButton->SetActive(true);
}

// Puts rewards on tiles by index and queues them in the same order for claiming. With 3 collected
// tiles and 5 rewards, the first 3 are reused and 2 more are instantiated. The queue is cleared
// first, so it holds just the tiles of the rewards passed in.
void LeaderBoardRewardView::SetupViewForClaiming(
    const std::vector<LeaderboardRewardWrapper>& rewards) {
  log::Info("Rewards to show: {}", rewards.size());
  rewardUIItemQueue.clear();
  for (size_t i = 0; i < rewards.size(); ++i) {
    Ref<LeaderboardRewardItemUI> tile = i < rewardItemsUI.size()
                                            ? rewardItemsUI[i]
                                            : Instantiate(rewardUIItemPrefab, rewardItemsUIParent);
    tile->Object().SetActive(true);
    tile->SetInfo(rewards[i]);
    tile->SetHighlighted(false);
    rewardUIItemQueue.push_back(tile);
  }
}

void LeaderBoardRewardView::OnStateChange(stateInfo info, const LeaderboardController::Package&) {
  if (info == stateInfo::rewardsClaimed) UpdateUI();
}

// Takes one tile per call from the front of the queue. With two rewards, the first two calls hide
// a tile each, and the third finds the queue empty and closes the popup.
void LeaderBoardRewardView::ClaimReward() {
  if (rewardUIItemQueue.empty()) {
    UIController::instance->HidePopup(PopupType::LeaderboardRewardsView);
    return;
  }
  const Ref<LeaderboardRewardItemUI> tile = rewardUIItemQueue.front();
  rewardUIItemQueue.pop_front();
  if (tile) tile->ClaimRewardUI();
}

void LeaderBoardRewardView::ClaimAllRewards(float interval) {
  StartRoutine(ClaimAllRewardsUI(interval));
}

// Waits before each tile and closes the popup without a further wait once the queue is empty.
// Three tiles at an interval of 0.5 go at about 0.5, 1.0 and 1.5 seconds, and the popup closes
// right after the last.
Routine LeaderBoardRewardView::ClaimAllRewardsUI(float interval) {
  while (true) {
    if (rewardUIItemQueue.empty()) {
      UIController::instance->HidePopup(PopupType::LeaderboardRewardsView);
      co_return;
    }
    co_await Seconds(interval);
    // ClaimReward may have emptied the queue during the wait, and front() on an empty queue is
    // undefined. Going round again reaches the branch that closes the popup.
    if (rewardUIItemQueue.empty()) continue;
    const Ref<LeaderboardRewardItemUI> tile = rewardUIItemQueue.front();
    rewardUIItemQueue.pop_front();
    if (tile) tile->ClaimRewardUI();
  }
}

// A row of the board.

void LeaderboardItemUI::Describe(Schema<LeaderboardItemUI>& schema) {
  schema.Required("playerPositionText", &LeaderboardItemUI::playerPositionText);
  schema.Required("playerNameText", &LeaderboardItemUI::playerNameText);
  schema.Required("timeText", &LeaderboardItemUI::timeText);
}

// The rank comes from the caller, since the item doesn't supply it here. The score is rounded to
// one decimal, so 83.46 reads "83.5". The texts are switched on last, so a row may keep them
// hidden until it has data.
void LeaderboardItemUI::SetInfo(const LeaderboardItemNew& item, int ranking) {
  playerPositionText->SetText(ToText(ranking));
  playerNameText->SetText(NickShown(item.player.nick));
  timeText->SetText(fmt::format("{:.1f}", item.score));
  for (const Ref<Text>& text : {playerPositionText, playerNameText, timeText}) {
    text->Object().SetActive(true);
  }
}

// The reward tiers.

void LeaderboardRewardPreview::Describe(Schema<LeaderboardRewardPreview>& schema) {
  schema.Required("rewardPrefab", &LeaderboardRewardPreview::rewardPrefab);
  schema.Required("tierTitlePrafab", &LeaderboardRewardPreview::tierTitlePrafab);
  schema.Required("containerParent", &LeaderboardRewardPreview::containerParent);
  schema.Required("yourRank", &LeaderboardRewardPreview::yourRank);
}

void LeaderboardRewardPreview::OnEnable() {
  ListenWhileEnabled(LeaderboardController::UIInfoEvent, &LeaderboardRewardPreview::UpdateUI);
  // Asked for after the listener is in place, so that an answer raised during the call itself
  // would still reach UpdateUI.
  Leaderboard().GetCurrentRankingFromServer({}, true);
}

void LeaderboardRewardPreview::OnStart() {
  // The tiles must exist before highlighting, which looks the tier up in this map; with an empty
  // map nothing would light up.
  LeaderBoardRewardUIItemsInRankOrder = SetupDictionary();
  HighlightCurrentTier(Leaderboard().CurrentRaceRanking());
}

// Rebuilds the preview from the controller's reward collections. Titles and tiles share one parent
// and are created in turn, so a tier's title comes directly before its tiles. The result maps rank
// ranges to tiles for highlighting, while allElements keeps a flat list for clearing it.
std::map<RaceRankRange, std::vector<Ref<LeaderboardRewardItemUI>>>
LeaderboardRewardPreview::SetupDictionary() {
  containerParent->DestroyChildren();
  std::map<RaceRankRange, std::vector<Ref<LeaderboardRewardItemUI>>> tiers;
  allElements.clear();
  for (const Ref<LeaderboardRewardCollection>& tier : Leaderboard().allRewardCollections) {
    Instantiate(tierTitlePrafab, containerParent)->SetInfo(*tier);
    std::vector<Ref<LeaderboardRewardItemUI>> tiles;
    for (const LeaderboardRewardWrapper& reward : tier->MyRewards()) {
      const Ref<LeaderboardRewardItemUI> tile = Instantiate(rewardPrefab, containerParent);
      tile->SetInfo(reward);
      tiles.push_back(tile);
      allElements.push_back(tile);
    }
    // try_emplace keeps the first entry for a range. Tiers therefore need distinct rank ranges for
    // their tiles to be found by HighlightCurrentTier.
    tiers.try_emplace(tier->rankRange, std::move(tiles));
  }
  return tiers;
}

void LeaderboardRewardPreview::UpdateUI(stateInfo info, const LeaderboardController::Package& obj) {
  if (info != stateInfo::rankingReceived) return;
  const std::optional<RaceRanking> ranking = RankingIn(obj);
  if (ranking && ranking->ranking != -1) {
    yourRank->SetText(fmt::format("{} {}", Translate("General/CurrentRank"), ranking->ranking));
  } else {
    yourRank->SetText(Translate("General/NoRank"));
  }
  // Old highlights are cleared first because HighlightCurrentTier only adds them. A player moving
  // from one tier to another would otherwise see both lit. With no ranking, the clearing is all
  // that happens.
  UnHighlightAllElements();
  HighlightCurrentTier(ranking);
}

void LeaderboardRewardPreview::UnHighlightAllElements() {
  for (const Ref<LeaderboardRewardItemUI>& tile : allElements) {
    if (tile) tile->SetHighlighted(false);
  }
}

void LeaderboardRewardPreview::HighlightCurrentTier(const std::optional<RaceRanking>& ranking) {
  if (!ranking) return;
  const RaceRankRange tier = Leaderboard().GetCurrentTier(ranking->ranking);
  log::Info("{} - {}", tier.MinRanking, tier.MaxRanking);
  // A default-constructed range stands for a rank that falls in no tier.
  if (tier == RaceRankRange()) {
    log::Info("No tierToHighlight");
    return;
  }
  const auto tiles = LeaderBoardRewardUIItemsInRankOrder.find(tier);
  // The lookup needs a range equal to one stored by SetupDictionary. A ranking that arrives before
  // OnStart has built the tiles ends here harmlessly, and OnStart then highlights from the ranking
  // the controller holds.
  if (tiles == LeaderBoardRewardUIItemsInRankOrder.end()) return;
  for (const Ref<LeaderboardRewardItemUI>& tile : tiles->second) tile->SetHighlighted(true);
}

// The board.

void LeaderboardViewUI::Describe(Schema<LeaderboardViewUI>& schema) {
  schema.Required("statusText", &LeaderboardViewUI::statusText);
  schema.Required("leaderBoard", &LeaderboardViewUI::leaderBoard);
  schema.Required("personalScore", &LeaderboardViewUI::personalScore);
  schema.Required("leaderBoardItemPrefab", &LeaderboardViewUI::leaderBoardItemPrefab);
  schema.Required("leaderBoardContentParent", &LeaderboardViewUI::leaderBoardContentParent);
}

// Returns the popup to its waiting state each time it is enabled: fetching message on, board and
// personal row off. Clearing boardReceived makes an earlier opening's board no longer count as an
// answer.
void LeaderboardViewUI::OnEnable() {
  ListenWhileEnabled(LeaderboardController::UIInfoEvent, &LeaderboardViewUI::UpdateUI);
  boardReceived = false;
  statusText->Object().SetActive(true);
  statusText->SetTerm({"General/FetchingLeaderboards"});
  personalScore->Object().SetActive(false);
  leaderBoard->SetActive(false);
  // What arrived before the popup opened is shown at once.
  const LeaderboardController& leaderboard = Leaderboard();
  if (leaderboard.CurrentRaceRanking()) {
    UpdateUI(stateInfo::rankingReceived, *leaderboard.CurrentRaceRanking());
  }
}

void LeaderboardViewUI::UpdateUI(stateInfo info, const LeaderboardController::Package& obj) {
  if (info == stateInfo::rankingReceived) {
    const std::optional<RaceRanking> ranking = RankingIn(obj);
    // Without a valid rank the personal row is left as it stands, which after OnEnable means
    // hidden.
    if (!ranking || ranking->ranking == -1 || !personalScore) return;
    personalScore->Object().SetActive(true);
    // The personal row uses the same widget as the board, so the score is wrapped in an item whose
    // nick is a caption.
    personalScore->SetInfo(LeaderboardItemNew("Your time: ", ranking->score, ""), ranking->ranking);
  } else if (info == stateInfo::leaderBoardReceived) {
    // get_if gives null when the package holds something other than a board, and UpdateLeaderBoard
    // accepts that as "no new rows".
    UpdateLeaderBoard(std::get_if<std::vector<LeaderboardItemNew>>(&obj));
  }
}

void LeaderboardViewUI::UpdateLeaderBoard(const std::vector<LeaderboardItemNew>* items) {
  // A board that nobody has raced on yet says so, in place of an empty list.
  if (items) boardReceived = true;
  // An empty list that arrived shows the message and hides the board. With null items, the rows
  // already held decide, but only if a board has arrived since the popup was enabled.
  const bool empty = boardReceived && (items ? items->empty() : leaderboardUIItems.empty());
  statusText->Object().SetActive(empty);
  if (empty) statusText->SetTerm({"Challenge/NoTimesYet"});
  leaderBoard->SetActive(!empty);
  if (!items) return;
  // The scene rows and the list of references are cleared together; otherwise the list would keep
  // pointing at destroyed rows and grow with each update.
  leaderBoardContentParent->DestroyChildren();
  leaderboardUIItems.clear();
  int number = 0;
  for (const LeaderboardItemNew& row : *items) {
    const Ref<LeaderboardItemUI> shown = InstantiateNewLeaderBoardElement();
    leaderboardUIItems.push_back(shown);
    // The rank shown is the row's place in the list, counted from 1, so the items must arrive
    // already sorted. Two equal scores in third and fourth place still read 3 and 4.
    shown->SetInfo(row, ++number);
  }
}

Ref<LeaderboardItemUI> LeaderboardViewUI::InstantiateNewLeaderBoardElement() {
  return Instantiate(leaderBoardItemPrefab, leaderBoardContentParent);
}

}  // namespace game
