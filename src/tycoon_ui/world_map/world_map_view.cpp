/*
 * Builds a column of city tiles from which the player can travel. OnStart adds the leagues' tiles
 * from last to first, places the seasonal tile if its event runs, and leaves a routine to scroll
 * to targetCity once the layout is done. A tile fills itself in Initialize from the league
 * controller, the current city and the save store. The tile's button and LaunchEvent both end in
 * Travel, which closes the map and loads the other city's scene.
 */
#include "tycoon_ui/world_map/world_map_view.h"

#include <algorithm>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon/level/level_settings.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/events/event_controller.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/star_container.h"

namespace game {
namespace {

LeagueController& Leagues() { return *LeagueController::Instance; }

/// Goes to a city, unless it is the one being played; the map closes either way.
void Travel(const Ref<UIPopup>& map, const Ref<LeagueData>& league) {
  const Ref<CityData> here = LevelSettings::GetCurrentCity();
  // Cities are matched by title; with no current city, any league counts as elsewhere.
  const bool elsewhere = !here || here->title != league->city->title;
  if (map) map->Hide();
  if (!elsewhere) return;
  // The league changes only if the load is accepted; otherwise the controller would follow a
  // league whose city is not being played.
  if (GameController::instance->LoadLevel(league->city->sceneName, true)) {
    Leagues().Initialize(league);
  }
}

/// Income towards a league's requirement, on the league screen's log scale.
float IncomeProgress(double profits, double required) {
  // The log scale fails here: log(0) is minus infinity, and log(1) would be a divisor of zero.
  // Such values show just full or empty.
  if (profits <= 1 || required <= 1) return profits >= required ? 1.0f : 0.0f;
  // 1,000 earned of 1,000,000 required is 3/6, half the bar; income past the requirement stays at
  // 1.
  return static_cast<float>(std::clamp(std::log(profits) / std::log(required), 0.0, 1.0));
}

}  // namespace

void WorldMapView::Describe(Schema<WorldMapView>& schema) {
  schema.Required("scrollRect", &WorldMapView::scrollRect);
  schema.Required("content", &WorldMapView::content);
  schema.Field("addEventCityToMap", &WorldMapView::addEventCityToMap);
  schema.Required("cityTemplate", &WorldMapView::cityTemplate);
  schema.Field("eventLeague", &WorldMapView::eventLeague);
  schema.Field("eventButton", &WorldMapView::eventButton);
  schema.Action("LaunchEvent", &WorldMapView::LaunchEvent);
}

void WorldMapView::OnStart() {
  const std::vector<Ref<LeagueData>>& leagues = Leagues().Leagues();
  const Ref<LeagueData> current = Leagues().GetCurrentLeague().data;
  // Kept only if no league matches the current one: the seasonal tile then goes just above the
  // bottom tile.
  int eventSlot = static_cast<int>(leagues.size()) - 1;
  for (auto league = leagues.rbegin(); league != leagues.rend(); ++league) {
    const Ref<WorldMapCityUI> tile = AddTile(*league);
    if (*league != current) continue;
    targetCity = tile->Object().GetComponent<UiRect>();
    // The new tile is the last child, so this is its place in the column. Take five leagues in an
    // empty content: if the third is current, its position is 2 and the seasonal tile gets slot 3;
    // if the first is current, its position is 4 and the seasonal tile takes slot 4, pushing it
    // down.
    const int position = static_cast<int>(content->Children().size()) - 1;
    // Below the current city, or above it when that is the bottom tile.
    eventSlot = *league == leagues.front() ? position : position + 1;
  }
  const bool eventRunning =
      eventLeague && EventController::IsEventActive(eventLeague->city->eventId);
  ShowEventButton(eventRunning);
  if (addEventCityToMap && eventRunning) {
    // The tile joins at the bottom, is moved to the slot found above, and replaces the current
    // city as the one the map opens on.
    const Ref<WorldMapCityUI> tile = AddTile(eventLeague);
    tile->Object().SetSiblingIndex(eventSlot);
    targetCity = tile->Object().GetComponent<UiRect>();
  }
  StartRoutine(UpdateContentSize());
}

Ref<WorldMapCityUI> WorldMapView::AddTile(Ref<LeagueData> league) {
  const Ref<WorldMapCityUI> tile = Instantiate(cityTemplate, content);
  // Named after the city's scene, as a player's script finds it.
  tile->Object().SetName(league->city->sceneName);
  tile->Initialize(league);
  return tile;
}

void WorldMapView::ShowEventButton(bool eventRunning) {
  if (!eventButton) return;
  const Ref<CityData> here = LevelSettings::GetCurrentCity();
  const bool inEventCity = here && here->title == eventLeague->city->title;
  eventButton->SetActive(eventRunning && !inEventCity);
}

// Resizes nothing itself: it waits for the end of two frames, then scrolls. OnStart starts it
// last, once targetCity is settled.
Routine WorldMapView::UpdateContentSize() {
  // The column's own gap makes the tiles overlap; the list needs its layout before it can scroll.
  co_await EndOfFrame();
  co_await EndOfFrame();
  UpdateMapPosition();
}

void WorldMapView::UpdateMapPosition() {
  // Null when no tile matched the current league and no seasonal tile was added; the list then
  // stays where it is.
  if (!targetCity) return;
  scrollRect->Reveal(*targetCity);
}

void WorldMapView::LaunchEvent() {
  if (!eventLeague) return;
  Travel(Object().GetComponentInParent<UIPopup>(), eventLeague);
}

void WorldMapCityUI::Describe(Schema<WorldMapCityUI>& schema) {
  // Parts bound as Required are used below without a check, while those bound with Field are
  // tested for null first. Keep the two in step when changing either.
  schema.Required("cityInfo", &WorldMapCityUI::cityInfo);
  schema.Required("actionButton", &WorldMapCityUI::actionButton);
  schema.Field("actionLabel", &WorldMapCityUI::actionLabel);
  schema.Field("lockedMark", &WorldMapCityUI::lockedMark);
  schema.Required("leagueBossIcon", &WorldMapCityUI::leagueBossIcon);
  schema.Field("backgroundImage", &WorldMapCityUI::backgroundImage);
  schema.Field("garageIcon", &WorldMapCityUI::garageIcon);
  schema.Field("cityBlipIcon", &WorldMapCityUI::cityBlipIcon);
  schema.Required("nextMilestoneText", &WorldMapCityUI::nextMilestoneText);
  schema.Required("leagueBossProgress", &WorldMapCityUI::leagueBossProgress);
  schema.Field("starContainer", &WorldMapCityUI::starContainer);
  schema.Readout("active", &WorldMapCityUI::active);
}

void WorldMapCityUI::Initialize(Ref<LeagueData> leagueData) {
  league = leagueData;
  city = league ? league->city : nullptr;
  // Without a league or city this returns early and leaves a new tile's active false, so
  // ExecuteAction ignores its button.
  UpdateUI();
  ListenWhileEnabled(actionButton->onClick, &WorldMapCityUI::ExecuteAction);
}

void WorldMapCityUI::UpdateUI() {
  if (!league) return log::Error("league == null!");
  if (!city) return log::Error("city == null! league ={}", league->title);
  const LeagueController& leagues = Leagues();
  const Ref<CityData> here = LevelSettings::GetCurrentCity();
  const int level = leagues.IndexOf(league);
  const bool isHere = here && here->title == city->title;
  // With the player at league 2, tiles 0 to 2 are open and tile 3 is locked, unless it is an event
  // city or the one the player is in.
  active = isHere || leagues.GetCurrentLeagueLevel() >= level || city->eventCity;
  actionButton->Object().SetActive(active);
  if (lockedMark) lockedMark->SetActive(!active);
  // Its tap only closes the map there, so it offers no journey.
  if (actionLabel) {
    actionLabel->SetText(isHere ? ScriptLocalization::WorldMap::YouAreHere()
                                : ScriptLocalization::General::Travel());
  }
  cityInfo->SetText(fmt::format("<b>{}</b>", city->title));

  // Passed leagues show the city's icon and no progress; the current one and those ahead show the
  // boss. The lower bound keeps a negative index from counting as passed.
  if (level >= 0 && level < leagues.GetCurrentLeagueLevel()) {
    leagueBossIcon->sprite = city->icon;
    leagueBossProgress->Object().SetActive(false);
    nextMilestoneText->Object().SetActive(false);
  } else {
    leagueBossIcon->sprite = league->leagueBoss->icon;
    ShowProgress();
  }
  if (starContainer) {
    // Track levels are saved under the city's scene name; a level of 35 fills three stars.
    starContainer->SetStarRating(SaveStore().GetDataInt(DataType::TrackLevel, city->sceneName));
  }
  if (backgroundImage) backgroundImage->sprite = city->worldMapBackground;
  if (garageIcon) garageIcon->sprite = city->worldMapGarage;
  if (cityBlipIcon) cityBlipIcon->color = city->worldMapBlipColor;
}

void WorldMapCityUI::ShowProgress() {
  namespace general = ScriptLocalization::General;
  // The figures are always those of the league being played, on every later tile too.
  const LeagueController& leagues = Leagues();
  const LeagueData& current = *leagues.GetCurrentLeague().data;
  // Once the boss races are won the tile speaks of income, and its bar follows: on the log scale
  // of the league screen's income bar, so that the two read alike.
  leagueBossProgress->SetValueWithoutNotify(
      leagues.IsFinalMilestone()
          ? IncomeProgress(leagues.currentCashProgress, current.leagueCashRequirements)
          : leagues.GetBossRaceProgress());
  const auto number = [](double value) { return UIController::GetNumberAsString(value, 1); };
  nextMilestoneText->SetText(leagues.IsFinalMilestone()
                                 ? fmt::format("{}<sprite=2>{} / {}", general::Income(),
                                               number(leagues.currentCashProgress),
                                               number(current.leagueCashRequirements))
                                 : fmt::format("{}<sprite=1>{} / {}", general::Boss_Race(),
                                               number(leagues.currentRacingPointProgress),
                                               number(current.RacingPointsPerMilestone())));
}

void WorldMapCityUI::ExecuteAction() {
  // A locked tile hides its button, but a direct call can still get here.
  if (!active) return;
  Travel(Object().GetComponentInParent<UIPopup>(), league);
}

}  // namespace game
