#include "support/racer.h"

#include <memory>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/flow/game_controller.h"
#include "modes/loading/level_loader.h"
#include "modes/racing/racing_game_mode.h"
#include "net/session/network.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/vehicle/vehicle_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using engine::Json;

constexpr std::string_view kTrack = "Racing_SunnyHills";

class RacerScript final : public RemoteScript {
 public:
  void Obey(const std::string& verb) override {
    if (verb == "race") {
      // An online race is entered from the menu, with no city beneath its track.
      UIController::instance->HideTycoonUI();
      Scenes::UnloadNow(GameController::instance->currentLevel);
      RaceInfo race{.race = {.track = std::string(kTrack), .trackName = std::string(kTrack)}};
      FindComponent<LevelLoader>()->StartRace(race);
    } else if (verb == "hold") {
      // As a finger on the screen would, but whatever else the game puts under it.
      if (const Ref<RacingGameMode> mode = RacingGameMode::Instance; mode && mode->playerVehicle) {
        mode->playerVehicle->GetComponent<PlayerVehicleController>()->autoThrottle = 1;
      }
    }
  }

  Json View() override {
    Json finished = Json::Array();
    Json results = Json::Array();
    int state = -1;
    Json own = Json::Object();
    if (const Ref<RacingGameMode> mode = RacingGameMode::Instance) {
      state = static_cast<int>(mode->gameState);
      for (const auto& player : mode->Match().Players()) {
        if (player->finished) finished.Push(player->playerId);
      }
      if (const auto local = mode->Match().FindPlayer(*net::Network::playerId)) {
        own = Json::Object({{"lap", local->currentLap}, {"at", local->racePosition}});
      }
      if (const Ref<VehicleController> car = mode->playerVehicle)
        own.Set("speed", car->currentSpeed);
      for (const RacingGameMode::RaceResult& result : mode->raceResults) {
        results.Push(Json::Array({result.playerId, result.finishTime}));
      }
    }
    Json view = ConnectionView();
    view.Set("state", state);
    view.Set("finished", finished);
    view.Set("results", results);
    view.Set("own", own);
    return view;
  }
};

}  // namespace

Racer::Racer(const std::string& gameServer)
    : RemoteGame(gameServer, [] { return std::make_unique<RacerScript>(); }) {}

}  // namespace game
