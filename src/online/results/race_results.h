#pragma once

#include <optional>

#include "framework/engine_names.h"
#include "modes/racing/racing_game_mode.h"
#include "net/wire/session_packets.h"

namespace game {

/// One row of the results table: a racer's rank badge, portrait, name, time and trophies.
class ResultsRow : public Component {
 public:
  static void Describe(Schema<ResultsRow>& schema);

  Ref<SceneObject> root;
  Color highlightColor = engine::kWhite;
  Color pos1Color = engine::kWhite;
  Color pos2Color = engine::kWhite;
  Color pos3Color = engine::kWhite;
  Ref<Text> position;
  Ref<Graphic> positionBG;
  Ref<Text> playerName;
  Ref<Text> result;
  Ref<Text> trophies;
  Ref<Image> avatar;
  /// The finish time, which the rows are ranked by.
  float score = 0;
  int animatedTrophies = 0;
};

/// The results of a race: a row every 0.2 s for each result known, ranked by finish time, and the
/// results of those who finish later as they come. The local player's row sets the racing points
/// that the city pays for the race.
class RaceResults : public Component {
 public:
  static constexpr float SPAWN_INTERVAL = 0.2f;

  /// What the table shows of one racer's result.
  struct Entry {
    net::PlayerId playerId = 0;
    std::string name;
    std::string avatar;
    float finishTime = 0;
    int totalTrophyCount = 0;
    /// The figure shown when the mode ranks by a best lap or by points rather than the finish.
    std::optional<float> score;
    /// A tycoon boss wears its own portrait here, as on every other screen.
    bool isBoss = false;
  };

  static void Describe(Schema<RaceResults>& schema);

  void OnStart() override;
  void OnUpdate() override;

  static Entry EntryOf(const RacingGameMode::RaceResult& result);

  void ShowRaceResults(const std::vector<Entry>& results);
  /// The race's results so far, and those of the mode's later finishers as they come.
  void ShowRaceResults(const std::vector<RacingGameMode::RaceResult>& results);
  /// For a racer who finishes after the table has opened.
  void OnRaceResult(const Entry& result);
  void AddResult(const Entry& result);

  const std::vector<Ref<ResultsRow>>& Rows() const { return rows; }

  Ref<SceneObject> nextButton;
  Template<ResultsRow> resultsRowPrefab;
  Ref<SceneObject> resultsRoot;
  Ref<Image> trackBG;
  float spawnTimer = 0;
  int spawnedCount = 0;
  std::vector<Entry> spawnList;

 private:
  void Queue(const Entry& result);
  void Rank();

  std::vector<Ref<ResultsRow>> rows;
  Subscription laterFinishers;
};

}  // namespace game
