#include "support/racer.h"

#include <iostream>
#include <sstream>

#include <unistd.h>

#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state.h"
#include "framework/save/game_state_controller.h"
#include "framework/save/save_file.h"
#include "modes/loading/level_loader.h"
#include "modes/racing/racing_game_mode.h"
#include "net/session/network.h"
#include "platform/sockets/socket_handle.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/test_game.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using engine::Json;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kTrack = "Racing_SunnyHills";

class RacerGame : private test::TestGame {
 public:
  explicit RacerGame(const std::string& gameServer) {
    GameState record;
    record.player.dataVersionNumber = GameStateController::currentDataVersion;
    record.data["global"] = {
        {"TermsAccepted", "true"}, {"GDPRAccepted", "true"}, {"GDPRDate", "1"}};
    WriteFile(SaveFile::kName, record.ToText());
    WriteFile("settings.json",
              Json::Object({{"addresses", Json::Object({{"gameServer", gameServer}})}}).Dump());
    UseRealTime();
    clock.Set(engine::SystemClock().UtcNow());
    Start();
    RunUntil([] { return IsIdle(); }, 60);
    GameController::instance->LoadGame();
    RunUntil([] { return IsIdle(); }, 60);
  }

  int Run() {
    while (true) {
      if (platform::SocketWatch input{STDIN_FILENO}; platform::WaitForSockets({&input, 1}, {})) {
        std::string line;
        if (!std::getline(std::cin, line)) return 0;
        Obey(line);
        std::cout << View().Dump() + '\n' << std::flush;
        if (line == "leave") return 0;
      }
      RunFrames();
    }
  }

 private:
  static bool IsIdle() {
    const Ref<GameController> flow = GameController::instance;
    return flow && flow->initialized && !flow->IsLoadingLevel();
  }

  static void Obey(const std::string& verb) {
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

  static Json View() {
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
    return Json::Object(
        {{"online", net::Network::ConnectionStatus() == net::NetworkConnectionStatus::Connected},
         {"player", net::Network::IsConnectedToSession() ? *net::Network::playerId : 0},
         {"state", state},
         {"finished", finished},
         {"results", results},
         {"own", own}});
  }
};

}  // namespace

Racer::Racer(const std::string& gameServer)
    : process([&] { return RacerGame(gameServer).Run(); }) {}

Racer::~Racer() {
  process.EndInput();
  process.Wait();
}

Json Racer::Do(const std::string& command) {
  process.WriteLine(command);
  while (true) {
    const std::string line = process.ReadLine();
    if (line.starts_with('{')) return Json::Parse(line);
  }
}

Json Racer::Await(const std::function<bool(const Json&)>& condition, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    const Json view = Do();
    if (condition(view)) return view;
    if (Clock::now() > deadline) throw std::runtime_error("never came to see it: " + view.Dump());
    usleep(200'000);
  }
}

}  // namespace game
