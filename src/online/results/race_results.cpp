/*
 * Turns finished races into table rows by way of a queue. Both ShowRaceResults overloads and the
 * mode's later finishers append to spawnList, and OnUpdate takes entries from it one at a time,
 * with spawnedCount marking the next one to show. AddResult builds the row, then Rank sorts the
 * rows again and rewrites their places, so a row's place can still change after it appears. The
 * local player's points go to GameController as soon as the entry is queued, ahead of its row.
 */
#include "online/results/race_results.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "net/session/network.h"
#include "online/game_info.h"
#include "online/items/item_asset.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"

namespace game {
namespace {

constexpr double kTrophyDelay = 0.5;
constexpr float kTrophyCountSeconds = 1;
const Color kLocalNameColor{1, 0.95f, 0.5f, 1};
/// Without a mode.
constexpr std::string_view kScoreFormat = "0.00";

}  // namespace

void ResultsRow::Describe(Schema<ResultsRow>& schema) {
  schema.Required("root", &ResultsRow::root);
  schema.Field("highlightColor", &ResultsRow::highlightColor);
  schema.Field("pos1Color", &ResultsRow::pos1Color);
  schema.Field("pos2Color", &ResultsRow::pos2Color);
  schema.Field("pos3Color", &ResultsRow::pos3Color);
  schema.Required("position", &ResultsRow::position);
  schema.Required("positionBG", &ResultsRow::positionBG);
  schema.Required("playerName", &ResultsRow::playerName);
  schema.Required("result", &ResultsRow::result);
  schema.Required("trophies", &ResultsRow::trophies);
  schema.Required("avatar", &ResultsRow::avatar);
}

// The code tests nextButton and trackBG before using them, so a layout may omit both. The required
// references are used without a test.
void RaceResults::Describe(Schema<RaceResults>& schema) {
  schema.Field("nextButton", &RaceResults::nextButton);
  schema.Required("resultsRowPrefab", &RaceResults::resultsRowPrefab);
  schema.Required("resultsRoot", &RaceResults::resultsRoot);
  schema.Field("trackBG", &RaceResults::trackBG);
}

void RaceResults::OnStart() {
  const Ref<RaceData> race = RaceController::instance->currentRace;
  if (!trackBG) return;
  const bool hasBanner = race && race->city && race->city->banner;
  if (hasBanner) trackBG->sprite = race->city->banner;
  // An online race belongs to no city, and an empty frame would say that something is missing.
  trackBG->Object().SetActive(hasBanner);
}

// Entries are added to those already queued, so a second call extends the table and does not
// restart it.
void RaceResults::ShowRaceResults(const std::vector<Entry>& results) {
  if (nextButton) nextButton->SetActive(true);
  Object().SetActive(true);
  for (const Entry& result : results) Queue(result);
}

// A result without a match player still gets a row: name and avatar stay empty, score stays unset
// and the finish time is shown.
RaceResults::Entry RaceResults::EntryOf(const RacingGameMode::RaceResult& result) {
  const MatchInfo::Player& player = result.matchPlayer;
  Entry entry{.playerId = result.playerId,
              .name = player ? player->name : std::string(),
              .avatar = player ? player->avatar : std::string(),
              .finishTime = result.finishTime,
              .totalTrophyCount = result.totalTrophyCount,
              .isBoss = player && player->isBoss};
  // A time attack or a drift race ends for everyone at once, so its finish times are all the same:
  // the row shows what the standings were made of.
  const Ref<RacingGameMode> mode = RacingGameMode::Instance;
  // The score changes only the text of the row. With a best lap of 61.2 and a finish time of 180,
  // the row shows 61.2 but is ranked by 180.
  if (mode && player && mode->scoreType == ScoreType::BestTime) entry.score = player->bestTime;
  if (mode && player && mode->scoreType == ScoreType::Points) {
    entry.score = static_cast<float>(player->score);
  }
  return entry;
}

void RaceResults::ShowRaceResults(const std::vector<RacingGameMode::RaceResult>& results) {
  std::vector<Entry> entries;
  for (const RacingGameMode::RaceResult& result : results) entries.push_back(EntryOf(result));
  ShowRaceResults(entries);
  if (const Ref<RacingGameMode> mode = RacingGameMode::Instance) {
    // The lambda holds a bare pointer to this component, so the subscription must not outlive it;
    // the handle is kept in laterFinishers.
    laterFinishers = mode->onRaceResult.Subscribe(
        [this](const RacingGameMode::RaceResult& result) { OnRaceResult(EntryOf(result)); });
  }
}

void RaceResults::OnRaceResult(const Entry& result) { Queue(result); }

void RaceResults::Queue(const Entry& result) {
  spawnList.push_back(result);
  // The points must not wait for the row: the player may leave before it appears.
  if (net::Network::IsLocalHumanPlayer(result.playerId)) {
    // The points are assigned, not added, so AddResult can write the same total again without
    // paying twice.
    GameController::instance->acquiredRacingPoints = result.totalTrophyCount;
  }
}

void RaceResults::OnUpdate() {
  // The timer starts at 0, so the first queued row needs no wait. Later, one frame runs the timer
  // out and the next adds the row, which makes the real gap slightly longer than SPAWN_INTERVAL.
  if (spawnTimer > 0) {
    spawnTimer -= Time::Delta();
  } else if (spawnedCount < static_cast<int>(spawnList.size())) {
    // AddResult receives a reference into spawnList, so nothing it calls may append to that list:
    // growth could move the entries while one is being read.
    AddResult(spawnList[spawnedCount]);
  }
}

void RaceResults::AddResult(const Entry& entry) {
  const Ref<ResultsRow> row = Instantiate(resultsRowPrefab, resultsRoot);
  row->playerName->SetText(entry.name);

  const bool local = net::Network::IsLocalHumanPlayer(entry.playerId);
  const std::optional<Character>& boss = RaceController::instance->currentBoss;
  if (local) {
    log::Info("Showing local player icon");
    // The local portrait comes from the car being driven, not from the entry's avatar, and needs
    // the car, its driver and the character to be set.
    row->avatar->sprite = RaceController::instance->currentCar->driver->character->icon;
  } else if (entry.isBoss && boss && boss->data) {
    row->avatar->sprite = boss->data->icon;
  } else if (const Ref<ItemAsset> avatar = GameInfo::Instance().GetAvatarAsset(entry.avatar);
             avatar && avatar->sprite) {
    // When no branch finds a sprite, the row keeps the one from its prefab.
    row->avatar->sprite = avatar->sprite;
  }
  const Ref<RacingGameMode> mode = RacingGameMode::Instance;
  const std::string_view format = mode ? std::string_view(mode->scoreFormat) : kScoreFormat;
  row->result->SetText(
      fmt::format("\uE004 {}", FormatNumber(entry.score.value_or(entry.finishTime), format)));

  row->trophies->SetText("--");
  row->animatedTrophies = 0;
  const int total = entry.totalTrophyCount;
  // The row and the total are captured by value because the entry reference ends with this call.
  // The row may be destroyed during the delay, hence the test inside.
  CallAfter(kTrophyDelay, [row, total] {
    if (!row) return;
    tween::Value(row, 0, total, kTrophyCountSeconds, [](ResultsRow& counted, int value) {
      counted.animatedTrophies = value;
      counted.trophies->SetText(fmt::format("+{}", value));
    });
  });

  if (local) {
    GameController::instance->acquiredRacingPoints = total;
    row->playerName->color = kLocalNameColor;
    if (const Ref<Graphic> background = row->root->GetComponent<Graphic>()) {
      background->color = row->highlightColor;
    }
  }
  // The sort key must be set before Rank runs, or the new row would be placed as if its time were
  // 0.
  row->score = entry.finishTime;
  rows.push_back(row);
  Rank();
  spawnTimer = SPAWN_INTERVAL;
  ++spawnedCount;
}

void RaceResults::Rank() {
  // The sort is stable, so equal times stay in the order they were added. If rows of 80 and 95 are
  // joined by one of 90, the new row becomes "2." and the 95 moves to "3.".
  std::ranges::stable_sort(rows, {}, [](const Ref<ResultsRow>& row) { return row->score; });
  for (size_t i = 0; i < rows.size(); ++i) {
    ResultsRow& row = *rows[i];
    row.Object().SetSiblingIndex(static_cast<int>(i));
    row.position->SetText(fmt::format("{}.", i + 1));
    const Color badges[] = {row.pos1Color, row.pos2Color, row.pos3Color};
    // This is decided again on each ranking, so a row pushed from third to fourth loses its badge.
    row.positionBG->SetEnabled(i < std::size(badges));
    if (i < std::size(badges)) row.positionBG->color = badges[i];
  }
}

}  // namespace game
