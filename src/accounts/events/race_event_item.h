#pragma once

#include <optional>

#include "accounts/events/race_event.h"
#include "modes/loading/race_info.h"

namespace game {

/// A row of the event menu: one race of the event and the player's best score in it.
class RaceEventItem : public Component {
 public:
  static void Describe(Schema<RaceEventItem>& schema);

  float animatedScore() const { return animatedScoreValue; }
  /// Shows the value, rounded, with the trophy.
  void SetAnimatedScore(float value);
  /// For a race not driven yet.
  void ShowNoScore();

  Ref<Text> score;
  Ref<Image> gameModeIcon;
  Ref<SceneObject> highlight;
  Ref<Text> title;
  std::optional<RaceEvent> raceEvent;
  RaceDefinition race;

 private:
  float animatedScoreValue = 0;
};

/// The card of the race that is selected in the event menu.
class RaceEventInfoItem : public Component {
 public:
  static void Describe(Schema<RaceEventInfoItem>& schema);

  std::optional<RaceEvent> raceEvent;
  RaceDefinition race;
  int raceEndTimestamp = 0;
  Ref<Text> trackTitle;
  Ref<Text> trackTimer;
  Ref<Image> gameModeIcon;
};

}  // namespace game
