#pragma once

#include "engine/scene/routine.h"
#include "framework/engine_names.h"

namespace engine {
class ScrollView;
}

namespace game {

class CityData;
class LeagueData;
class StarContainer;
class WorldMapCityUI;

/// The world map: a tile for each city of the ladder, the last league at the top, and one for a
/// seasonal city while its event runs. It opens on the city being played.
class WorldMapView : public Component {
 public:
  static void Describe(Schema<WorldMapView>& schema);

  void OnStart() override;

  Routine UpdateContentSize();
  void UpdateMapPosition();
  void LaunchEvent();

 private:
  Ref<WorldMapCityUI> AddTile(Ref<LeagueData> league);
  void ShowEventButton(bool eventRunning);

  Ref<engine::ScrollView> scrollRect;
  Ref<SceneObject> content;
  Ref<UiRect> targetCity;
  bool addEventCityToMap = false;
  Template<WorldMapCityUI> cityTemplate;
  Ref<LeagueData> eventLeague;
  /// The shortcut to the seasonal city, shown while its event runs and the player is elsewhere.
  Ref<SceneObject> eventButton;
};

/// One city's tile on the world map.
class WorldMapCityUI : public Component {
 public:
  static void Describe(Schema<WorldMapCityUI>& schema);

  void Initialize(Ref<LeagueData> leagueData);
  void UpdateUI();
  void ExecuteAction();

  bool IsActive() const { return active; }

 private:
  void ShowProgress();

  Ref<CityData> city;
  Ref<LeagueData> league;
  Ref<Text> cityInfo;
  Ref<Button> actionButton;
  /// Says "Travel", or on the tile of the city the player is in, that the player is there.
  Ref<Text> actionLabel;
  /// Shown in the button's place on a tile that cannot be travelled to.
  Ref<SceneObject> lockedMark;
  Ref<Image> leagueBossIcon;
  Ref<Image> backgroundImage;
  Ref<Image> garageIcon;
  Ref<Graphic> cityBlipIcon;
  Ref<Text> nextMilestoneText;
  Ref<Slider> leagueBossProgress;
  Ref<StarContainer> starContainer;
  bool active = false;
};

}  // namespace game
