#pragma once

#include "engine/content/bindable_event.h"
#include "modes/loading/race_info.h"

namespace game {

class LeaderboardMainMenu;
class LevelLoader;
class PlayerProfile;
class RaceEventInfoItem;
class RaceEventItem;
class UIFadeTransition;
class VehicleList;

/// The race-event menu: the current event with its time left, a row for each of its races with
/// the player's best, the selected race with its own countdown, and the start of that race. Back
/// from a race, it turns the race's score into battle-pass experience.
class RacingMenu : public Component {
 public:
  struct FinishedRaceResults {
    RaceDefinition race;
    int score = 0;
  };

  static constexpr int kFlyingTrophies = 8;

  static void Describe(Schema<RacingMenu>& schema);

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  static const RaceEvent& currentEvent();
  /// The race chosen by hand, or else the one that the schedule gives.
  const RaceDefinition& currentRace() const;

  void StartRace();
  void NextTrack();
  void PreviousTrack();
  void OnRaceFinished(PlayerProfile& profile, const RaceEvent& raceEvent,
                      const RaceDefinition& race, int score);
  void OnRaceEventEnded(const RaceEvent& raceEvent);
  void UpdateCurrentEventRaceScores();

  void DoUpdateNextTrack();
  void UpdateSelectedRaceTimer();
  void UpdateCurrentEvent();
  void UpdateCurrentEventRace();
  void UpdateRaceScore(const RaceDefinition& race, int score);

  /// The text of a race's time left: the timer glyph, then minutes and seconds.
  static std::string RaceTimerText(int secondsLeft);

  /// When a race really starts, which a tap while offline does not.
  BindableEvent<> onRaceStarted;

 private:
  Routine UpdateNextTrack(float delay, float interval);
  void StepFromShownRace() const;
  /// The race of the card that the player sees now.
  const RaceDefinition& ShownRace() const;
  void AnimateTrophies(Text& label, Vec3 source, Vec3 target, int count);
  /// Scrolls the list of races as far as it takes to show the row.
  void RevealRow(RaceEventItem& row) const;
  /// Makes the list's window as tall as the whole rows that fit in its room, so that no row
  /// shows cut at its head or its foot; again whenever that room changes.
  void FitListToWholeRows();
  void ShowNewBest();
  Routine HideNewBest();

  Ref<Text> eventTitle;
  Ref<Text> eventTimer;
  Ref<Text> newBestText;
  Ref<Slider> difficultySlider;
  Ref<SceneObject> raceList;
  Template<> raceItemPrefab;
  Template<> raceInfoItemPrefab;
  Ref<SceneObject> playButton;
  /// The play button's word, which says whether the selected race is a race or a match.
  Ref<Text> playLabel;
  Ref<LeaderboardMainMenu> raceEventLeaderboard;
  /// The ring of the vehicle that races; a locked one on show keeps the race from starting.
  Ref<VehicleList> vehicleList;

  std::vector<Ref<RaceEventItem>> raceEventItems;
  /// The room around the list's window, and the room that it was last fitted to.
  float listSpare = -1;
  float listFittedRoom = -1;
  Ref<LevelLoader> levelLoader;
  Ref<RaceEventInfoItem> selectedRace;
  /// The card fading out as the selected one comes in; none once it is gone.
  Ref<RaceEventInfoItem> leavingRace;
  Ref<UIFadeTransition> transition;
  std::vector<FinishedRaceResults> finishedRaces;
  RoutineHandle refresh;
};

}  // namespace game
