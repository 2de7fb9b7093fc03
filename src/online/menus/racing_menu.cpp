/*
 * Shows the running race event: a list of its races with the player's scores, and a card for the
 * race on now. A refresh routine compares the card with currentRace twice a second and swaps it
 * when the schedule or the arrows move on. Results that arrive during a race wait in finishedRaces
 * until the menu is enabled again, when they become experience, flying trophies and a new best
 * score. StartRace hands the race on show to the level loader, after the fade if there is one.
 */
#include "online/menus/racing_menu.h"

#include "accounts/events/leaderboard_main_menu.h"
#include "accounts/events/race_event_definition.h"
#include "accounts/events/race_event_item.h"
#include "accounts/events/race_event_manager.h"
#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/util/arena_utils.h"
#include "modes/loading/level_loader.h"
#include "net/session/network.h"
#include "online/battle_pass/battle_pass.h"
#include "online/game_info.h"
#include "online/garage/vehicle_list.h"
#include "online/items/inventory_update_info.h"
#include "online/menus/menu_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "tycoon_ui/widgets/ui_fade_transition.h"

namespace game {
namespace {

constexpr std::string_view kTimerGlyph = "\uE004";
constexpr std::string_view kTrophyGlyph = "\uE001";
constexpr float kRefreshInterval = 0.5f;
// Leaves the returning player's result animations a moment before the regular refresh sets in.
constexpr float kRefreshDelayAfterRace = 2;
constexpr float kNewBestDelay = 1.25f;
constexpr float kTrophiesLandAt = 1.5f;
constexpr float kTrophyWobble = 60;
constexpr int kDebugExperience = 100;
constexpr std::string_view kVehicleLocked = "Vehicle locked!";

Ref<FadeGroup> FadeOf(SceneObject& object) { return object.GetOrAddComponent<FadeGroup>(); }

InventoryUpdateInfo FromPlayButton(const SceneObject& playButton) {
  return {.sourcePosition = playButton.Position()};
}

/// An arena's match is no race: its button says so.
std::string_view PlayTermOf(const RaceDefinition& race) {
  return race.gameMode == GameModeType::CrownThief ? "Online/PlayMatch" : "Online/Play";
}

Sprite IconOf(const RaceDefinition& race) {
  // The race's own icon goes before that of its game mode; with neither, the sprite is empty.
  if (race.icon) return race.icon;
  const GameModeDefinition* mode = GameInfo::Instance().GetGameModeDefinition(race.gameMode);
  return mode ? mode->icon : Sprite{};
}

}  // namespace

void RacingMenu::Describe(Schema<RacingMenu>& schema) {
  schema.Required("eventTitle", &RacingMenu::eventTitle);
  schema.Required("eventTimer", &RacingMenu::eventTimer);
  schema.Required("newBestText", &RacingMenu::newBestText);
  schema.Field("difficultySlider", &RacingMenu::difficultySlider);
  schema.Required("raceList", &RacingMenu::raceList);
  schema.Required("raceItemPrefab", &RacingMenu::raceItemPrefab);
  schema.Required("raceInfoItemPrefab", &RacingMenu::raceInfoItemPrefab);
  schema.Required("playButton", &RacingMenu::playButton);
  schema.Field("playLabel", &RacingMenu::playLabel);
  schema.Required("raceEventLeaderboard", &RacingMenu::raceEventLeaderboard);
  schema.Field("vehicleList", &RacingMenu::vehicleList);
  schema.Field("onRaceStarted", &RacingMenu::onRaceStarted);
  schema.Readout("currentRace",
                 [](const RacingMenu& menu) { return menu.currentRace().trackName; });
  schema.Action("StartRace", &RacingMenu::StartRace);
  schema.Action("NextTrack", &RacingMenu::NextTrack);
  schema.Action("PreviousTrack", &RacingMenu::PreviousTrack);
  schema.Action("UpdateCurrentEventRaceScores", &RacingMenu::UpdateCurrentEventRaceScores);
}

const RaceEvent& RacingMenu::currentEvent() { return RaceEventManager::currentEvent(); }

const RaceDefinition& RacingMenu::currentRace() const {
  const RaceEventDefinition& definition = *currentEvent().definition;
  if (levelLoader && levelLoader->manualTrack) {
    const int count = static_cast<int>(definition.races.size());
    // The remainder of a negative index is negative in C++, so the count is added and the
    // remainder taken again. With 5 races, -1 gives -1, then 4, the last race, and 7 gives 2.
    return definition.races[((levelLoader->trackIndex % count) + count) % count];
  }
  return definition.CurrentRace();
}

void RacingMenu::OnStart() {
  levelLoader = FindComponent<LevelLoader>();
  refresh = StartRoutine(UpdateNextTrack(0, kRefreshInterval));
  UpdateCurrentEvent();
  transition = UIFadeTransition::Instance;
  // Placeholders of the authored scene; the selected race's card is made here later.
  Object().DestroyChildren();
  ListenWhileAlive(RaceEventManager::OnRaceFinished, &RacingMenu::OnRaceFinished);
  ListenWhileAlive(RaceEventManager::OnEventEnded, &RacingMenu::OnRaceEventEnded);
}

void RacingMenu::OnEnable() {
  // The loader is found in OnStart, so the first enabling stops here and OnStart does the setting
  // up. From then on this is the return from a race.
  if (!levelLoader) return;
  if (transition) transition->TransitionIn();
  // The schedule may have moved on during the race: the card and the highlighted row show the
  // race that is on now, rather than the old one counting 0s until the first refresh. The old
  // card leaves with the time it last showed.
  UpdateCurrentEventRace();
  DoUpdateNextTrack();
  refresh = StartRoutine(UpdateNextTrack(kRefreshDelayAfterRace, kRefreshInterval));
  // The list is emptied before the loop starts, so a result is counted once, however often the
  // menu is enabled again. It comes after the refresh above, so the rows and the card already
  // match the schedule.
  for (const FinishedRaceResults& finished : std::exchange(finishedRaces, {})) {
    UpdateRaceScore(finished.race, finished.score);
  }
}

void RacingMenu::OnUpdate() {
  FitListToWholeRows();
  // A testers' key: in a player's hands it would hand out the pass's rewards.
  if (!platform::Settings::Get().IsDebug()) return;
  if (!engine::Input::Get().WasPressed(engine::Key::E)) return;
  if (const Ref<BattlePass> pass = BattlePass::Current()) {
    InventoryUpdateInfo info = FromPlayButton(*playButton);
    // Takes the same way into the pass as the experience of a finished race, with the play button
    // as the place it comes from.
    pass->AddToInventory(PlayerProfile::local().Inventory, kDebugExperience, &info);
  }
}

Routine RacingMenu::UpdateNextTrack(float delay, float interval) {
  co_await Seconds(delay);
  while (true) {
    DoUpdateNextTrack();
    co_await Seconds(interval);
  }
}

void RacingMenu::StartRace() {
  if (net::Network::ConnectionStatus() != net::NetworkConnectionStatus::Connected) return;
  // The race would be driven in the player's own vehicle, not in the one on show.
  if (vehicleList && !vehicleList->ShowsOwnedVehicle()) {
    if (MenuManager::Instance) MenuManager::Instance->ShowInfoText(kVehicleLocked);
    return;
  }
  onRaceStarted.Raise();
  // The menu's race looks for other players: a match against bots is chosen in its waiting room,
  // and lasts only until the player comes back here.
  platform::Preferences& preferences = platform::Preferences::Get();
  if (preferences.GetInt("bots", 0) == 1) preferences.SetInt("bots", 0);
  // The race is settled before the fade begins: a schedule that turns over during the transition
  // no longer changes what the player tapped.
  RaceInfo race{.race = ShownRace(), .raceEvent = currentEvent()};
  const Ref<LevelLoader> loader = levelLoader;
  // Runs when the fade is over, by which time the loader may be gone, hence the check.
  const auto start = [loader, race] {
    if (loader) loader->StartRace(race);
  };
  if (transition) {
    transition->TransitionOut().OnComplete(start);
  } else {
    start();
  }
}

const RaceDefinition& RacingMenu::ShownRace() const {
  // The schedule can turn over between two refreshes of the card, and a turned card takes a
  // moment to come in over the one leaving: the tap is for whichever the player can see.
  if (!selectedRace) return currentRace();
  // The old card fades from 1 to 0 in 0.5 seconds, while the new one stays at 0 that long and then
  // rises in 0.3. A tap 0.2 seconds after the change therefore goes to the old race, and one after
  // 0.6 seconds to the new. At equal opacity the new card wins, and a destroyed old one no longer
  // counts.
  if (leavingRace && FadeOf(leavingRace->Object())->alpha > FadeOf(selectedRace->Object())->alpha) {
    return leavingRace->race;
  }
  return selectedRace->race;
}

void RacingMenu::NextTrack() {
  if (levelLoader) {
    // Must come before the loader's step, which moves on from the index set here.
    StepFromShownRace();
    levelLoader->NextTrack();
  }
  DoUpdateNextTrack();
}

void RacingMenu::PreviousTrack() {
  if (levelLoader) {
    StepFromShownRace();
    levelLoader->PreviousTrack();
  }
  DoUpdateNextTrack();
}

void RacingMenu::StepFromShownRace() const {
  // An arrow steps from the race on show, which the schedule may have chosen. The index stays a
  // whole lap above 0, so that stepping back never wraps by the loader's own count instead.
  const RaceEventDefinition& definition = *currentEvent().definition;
  // A race that is not found in the definition counts as the first.
  const int shown = std::max(definition.IndexOfRace(currentRace()), 0);
  // With 5 races and the first on show the index becomes 5; one less is 4, which currentRace reads
  // as the last race.
  levelLoader->trackIndex = shown + static_cast<int>(definition.races.size());
}

void RacingMenu::OnRaceFinished(PlayerProfile& /*profile*/, const RaceEvent& /*raceEvent*/,
                                const RaceDefinition& race, int score) {
  // Only queued here: OnEnable takes the results out, so that the player sees the score change on
  // returning to the menu.
  finishedRaces.push_back({.race = race, .score = score});
  raceEventLeaderboard->Fetch();
}

// Rebuilds the rows for the event now current. The card is not touched here and follows at the
// next refresh.
void RacingMenu::OnRaceEventEnded(const RaceEvent& /*raceEvent*/) { UpdateCurrentEvent(); }

void RacingMenu::DoUpdateNextTrack() {
  // The old card gets its last countdown text before the next call may replace it; a new card sets
  // its own timer while it is made.
  UpdateSelectedRaceTimer();
  UpdateCurrentEventRace();
  eventTimer->SetText(
      ArenaUtils::DurationToStringShort(RaceEventManager::currentEventTimeRemaining()));
}

std::string RacingMenu::RaceTimerText(int secondsLeft) {
  // A race that is already over shows 0s rather than a negative time. Otherwise 59 gives 59s, 60
  // gives 1 min 0s and 125 gives 2 min 5s.
  const int r = std::max(secondsLeft, 0);
  if (r >= 60) return fmt::format("{} {} min {}s", kTimerGlyph, r / 60, r % 60);
  return fmt::format("{} {}s", kTimerGlyph, r);
}

void RacingMenu::UpdateSelectedRaceTimer() {
  if (!selectedRace) return;
  selectedRace->trackTimer->SetText(
      RaceTimerText(selectedRace->raceEndTimestamp - net::Network::Time()));
}

void RacingMenu::UpdateCurrentEvent() {
  const RaceEvent& event = currentEvent();
  const RaceEventStatus* status = PlayerProfile::local().GetCurrentRaceEventStatus(event.id());
  // raceEventItems mirrors the children of raceList, so both are emptied together and refilled in
  // the order of the event's races.
  raceList->DestroyChildren();
  raceEventItems.clear();
  const std::vector<RaceDefinition>& races = event.definition->races;
  for (size_t i = 0; i < races.size(); ++i) {
    const Ref<RaceEventItem> row =
        Instantiate(raceItemPrefab, raceList)->GetComponent<RaceEventItem>();
    row->raceEvent = event;
    row->race = races[i];
    if (row->title) row->title->SetText(races[i].trackDisplayName);
    if (row->gameModeIcon) row->gameModeIcon->sprite = IconOf(races[i]);
    // Scores are matched to races by position. The status may hold fewer entries than the event
    // has races, and an entry may be empty; both mean no score yet.
    if (status && i < status->races.size() && status->races[i]) {
      row->SetAnimatedScore(static_cast<float>(status->races[i]->score));
    } else {
      row->ShowNoScore();
    }
    row->highlight->SetActive(races[i].IsSameRace(currentRace()));
    raceEventItems.push_back(row);
    if (row->highlight->IsActive()) RevealRow(*row);
  }
  eventTitle->SetText(event.definition->title);
}

void RacingMenu::UpdateCurrentEventRace() {
  const RaceDefinition& race = currentRace();
  const int raceEnd = currentEvent().definition->CurrentRaceEndTime();
  // Called at every refresh, so an unchanged race must leave the card alone, or it would be made
  // anew twice a second.
  if (selectedRace && selectedRace->race.IsSameRace(race)) {
    // The same race can stay on show past its period's end: one stepped to by hand, or one that
    // the schedule picks again. Its countdown then runs to the end of the period now current.
    if (selectedRace->raceEndTimestamp != raceEnd) {
      selectedRace->raceEndTimestamp = raceEnd;
      UpdateSelectedRaceTimer();
    }
    return;
  }
  if (selectedRace) {
    // Remembered for ShownRace while it fades. If the race changes again during the fade, the
    // later card takes this place, and the earlier one still destroys itself through the reference
    // in its callback.
    leavingRace = selectedRace;
    const Ref<SceneObject> leaving = &selectedRace->Object();
    tween::FadeAll(FadeOf(*leaving), 0, 0.5f).OnComplete([leaving] {
      if (leaving) leaving->Destroy();
    });
  }
  selectedRace = Instantiate(raceInfoItemPrefab, &Object())->GetComponent<RaceEventInfoItem>();
  SceneObject& card = selectedRace->Object();
  const Ref<FadeGroup> fade = FadeOf(card);
  fade->alpha = 0;
  // Starts when the old card's 0.5 second fade has ended, so the two do not show through each
  // other.
  tween::FadeAll(fade, 1, 0.3f).Delay(0.5f);
  tween::PunchScale(&card, Vec3{0.1f}, 1, 0, 1).Delay(0.5f);

  selectedRace->trackTitle->SetText(race.trackDisplayName);
  if (playLabel) playLabel->SetTerm({std::string(PlayTermOf(race))});
  if (selectedRace->gameModeIcon) selectedRace->gameModeIcon->sprite = IconOf(race);
  selectedRace->race = race;
  selectedRace->raceEvent = currentEvent();
  selectedRace->raceEndTimestamp = raceEnd;
  UpdateSelectedRaceTimer();

  for (const Ref<RaceEventItem>& row : raceEventItems) {
    if (!row) continue;
    const Ref<SceneObject> highlight = row->highlight;
    const bool isCurrent = row->race.IsSameRace(race);
    if (highlight->IsActive() && !isCurrent) {
      // The highlight stays active until its fade ends, since an inactive object would vanish at
      // once.
      tween::FadeAll(FadeOf(*highlight), 0, 0.3f).OnComplete([highlight] {
        if (highlight) highlight->SetActive(false);
      });
    } else if (!highlight->IsActive() && isCurrent) {
      highlight->SetActive(true);
      RevealRow(*row);
      const Ref<FadeGroup> glow = FadeOf(*highlight);
      glow->alpha = 0;
      tween::FadeAll(glow, 1, 0.5f);
      tween::PunchScale(highlight, Vec3{0.1f}, 2, 0, 1).Delay(0.2f);
    }
  }
}

void RacingMenu::RevealRow(RaceEventItem& row) const {
  const Ref<engine::ScrollView> scroll = raceList->GetComponentInParent<engine::ScrollView>();
  const Ref<UiRect> rect = row.Object().GetComponent<UiRect>();
  // With the list's own margin round it, a row at the window's edge leaves its neighbour whole.
  const Ref<engine::ColumnLayout> column = raceList->GetComponent<engine::ColumnLayout>();
  if (scroll && rect) scroll->Reveal(*rect, column ? column->Padding().bottom : 0);
}

void RacingMenu::FitListToWholeRows() {
  // The first row's height stands for all of them, so nothing can be measured before the list is
  // filled.
  if (raceEventItems.empty() || !raceEventItems.front()) return;
  const Ref<engine::ScrollView> scroll = raceList->GetComponentInParent<engine::ScrollView>();
  const Ref<engine::ColumnLayout> column = raceList->GetComponent<engine::ColumnLayout>();
  if (!scroll || !column) return;
  const Ref<UiRect> window = scroll->Object().GetComponent<UiRect>();
  const Ref<UiRect> parent = window ? window->Parent() : nullptr;
  if (!parent) return;
  const float parentHeight = parent->Size().y;
  // Measured once, while the window still has its authored height; below 0 means not yet measured.
  // A parent of 600 with a window of 500 leaves 100 to spare, and that is kept at other screen
  // sizes. Measuring again after the fitting would count the trimmed part as spare.
  if (listSpare < 0) listSpare = parentHeight - window->Size().y;
  const float room = parentHeight - listSpare;
  // This runs on every update, so the layout is rebuilt only when the room has changed.
  if (room == listFittedRoom) return;
  listFittedRoom = room;
  const float row = raceEventItems.front()->Object().GetComponent<UiRect>()->Size().y;
  const float gap = column->Gap();
  const float ends = column->Padding().top + column->Padding().bottom;
  // The rows need ends + rows * row + (rows - 1) * gap, and solving for rows adds one gap to the
  // room. With a room of 500, ends of 20, rows of 90 and gaps of 10, 490 / 100 gives 4 rows and a
  // height of 410. One row is kept even where none fits.
  const float rows = std::max(1.0f, std::floor((room - ends + gap) / (row + gap)));
  window->SetHeight(ends + rows * row + (rows - 1) * gap);
  window->RebuildLayout();
  // The new height can cut off the highlighted row, so it is brought into view again.
  for (const Ref<RaceEventItem>& item : raceEventItems) {
    if (item && item->highlight->IsActive()) RevealRow(*item);
  }
}

void RacingMenu::UpdateRaceScore(const RaceDefinition& race, int score) {
  // A race without points earns neither experience nor a new best. The same holds for one that has
  // no row in the event on show.
  if (score <= 0) return;
  const auto found = std::ranges::find_if(raceEventItems, [&](const Ref<RaceEventItem>& row) {
    return row && row->race.IsSameRace(race);
  });
  if (found == raceEventItems.end()) return;
  const Ref<RaceEventItem> row = *found;

  PlayerProfile& profile = PlayerProfile::local();
  // Experience is granted for the score itself, whether or not it beats the best: 70 points give
  // 70, or 140 while double experience lasts. That time is checked now, not when the race ended.
  const int experience = profile.DoubleXpTimeLeft() > 0 ? score * 2 : score;
  if (const Ref<BattlePass> pass = BattlePass::Current()) {
    InventoryUpdateInfo info = FromPlayButton(*playButton);
    pass->AddToInventory(profile.Inventory, experience, &info);
  }

  // The row still shows the old best, so it serves as the measure. It is a float that tweens pass
  // through, hence the rounding. With 80 on show a score of 80 stops here, while 95 counts up from
  // 80.
  if (RoundToInt(row->animatedScore()) >= score) return;
  AnimateTrophies(*row->score, playButton->Position(), row->score->Object().Position(),
                  kFlyingTrophies);
  ShowNewBest();
  tween::Value(row, row->animatedScore(), static_cast<float>(score), 0.5f,
               &RaceEventItem::SetAnimatedScore)
      .Delay(kNewBestDelay);
}

void RacingMenu::ShowNewBest() {
  const Ref<SceneObject> label = &newBestText->Object();
  // The label starts at twice its size and shrinks to 1, but turns visible only when the delay is
  // over. The callbacks check their references, since the menu may be gone by then.
  label->SetLocalScale(Vec3{2});
  const Ref<RacingMenu> self = this;
  tween::Scale(label, 1, 0.2f)
      .Delay(kNewBestDelay)
      .OnStart([label] {
        if (label) label->SetActive(true);
      })
      .OnComplete([self] {
        if (self) self->StartRoutine(self->HideNewBest());
      });
}

Routine RacingMenu::HideNewBest() {
  // Counted from the end of the shrinking, so the label is gone about 5.45 seconds after the score
  // came in: 1.25 of delay, 0.2 of scaling and 4 of waiting.
  co_await Seconds(4);
  newBestText->Object().SetActive(false);
}

void RacingMenu::AnimateTrophies(Text& label, Vec3 source, Vec3 target, int count) {
  for (int i = 0; i < count; ++i) {
    // The score label serves as the template, so a trophy takes over its looks and only the text
    // is replaced.
    const Ref<Text> trophy = Instantiate(Ref<Text>(&label), playButton);
    trophy->SetText(kTrophyGlyph);
    const Ref<SceneObject> flying = &trophy->Object();
    flying->SetPosition(source);
    // Flights last 1.2 to 1.5 seconds, and the delay makes up the difference, so that they all
    // land together. A factor of 0.9 gives 1.35 seconds of flight after a delay of 0.15.
    const float seconds = Random::Shared().Range(0.8f, 1.0f) * kTrophiesLandAt;
    const float delay = kTrophiesLandAt - seconds;
    // Runs at the same time as the flight below, and both are relative moves that add up. The
    // trophy swings up to 60 sideways in the first half and back in the second, so it still lands
    // on the target.
    tween::MoveBy(flying, kRight * (kTrophyWobble * Random::Shared().Range(-1.0f, 1.0f)),
                  seconds / 2)
        .Yoyo(2)
        .Ease(Ease::InOutCubic)
        .Delay(delay);
    tween::MoveBy(flying, target - source, seconds)
        .Ease(Ease::InOutCubic)
        .Delay(delay)
        .OnComplete([flying] {
          if (flying) flying->Destroy();
        });
  }
}

void RacingMenu::UpdateCurrentEventRaceScores() {
  const RaceEvent& event = currentEvent();
  const RaceEventStatus* status = PlayerProfile::local().GetCurrentRaceEventStatus(event.id());
  // The children stand in the order of the event's races, so a child's index also finds its score
  // in the status.
  for (int index = 0; index < raceList->ChildCount(); ++index) {
    const Ref<RaceEventItem> row = raceList->Child(index).GetComponent<RaceEventItem>();
    if (!row) continue;
    if (status && index < std::ssize(status->races) && status->races[index]) {
      // Counts to the stored score from whatever the row shows now, without the trophies and the
      // experience that UpdateRaceScore adds.
      tween::Value(row, row->animatedScore(), static_cast<float>(status->races[index]->score), 1,
                   &RaceEventItem::SetAnimatedScore)
          .Delay(1);
    } else {
      row->ShowNoScore();
    }
  }
}

}  // namespace game
