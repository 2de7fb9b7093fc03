#include "support/eliminator.h"

#include <iostream>

#include <unistd.h>

#include "engine/core/wall_clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state.h"
#include "framework/save/game_state_controller.h"
#include "framework/save/save_file.h"
#include "modes/elimination/elimination_game_mode.h"
#include "modes/loading/level_loader.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "platform/sockets/socket_handle.h"
#include "racing/controls/player_vehicle_controller.h"
#include "support/test_game.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using engine::Json;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kArena = "Elimination_Quarry";

class EliminatorGame : private test::TestGame {
 public:
  explicit EliminatorGame(const std::string& gameServer) {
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
    if (verb == "enter") {
      UIController::instance->HideTycoonUI();
      Scenes::UnloadNow(GameController::instance->currentLevel);
      RaceInfo race{.race = {.gameMode = GameModeType::Elimination,
                             .track = std::string(kArena),
                             .trackName = std::string(kArena)}};
      FindComponent<LevelLoader>()->StartRace(race);
    } else if (verb == "drive") {
      // Full throttle, and the road's own line wherever the player does not steer.
      const Ref<net::NetworkScene> scene = net::Network::Scene();
      const Ref<SceneObject> car = scene ? scene->LocalPlayer() : nullptr;
      if (const auto driver = car ? car->GetComponent<PlayerVehicleController>() : nullptr) {
        driver->EnableAutoDrive(PlayerVehicleController::DriveMode::ASSIST);
        driver->autoThrottle = 1;
      }
    }
  }

  static Json View() {
    Json standings = Json::Array();
    int state = -1;
    int alive = 0;
    std::string message;
    if (const Ref<EliminationGameMode> mode = EliminationGameMode::Instance) {
      state = static_cast<int>(mode->GetState());
      alive = static_cast<int>(mode->PlayersAlive().size());
      for (const auto& player : mode->Match().PlayersByScore()) {
        standings.Push(Json::Array({player->playerId, player->score}));
      }
      if (mode->messageText) message = mode->messageText->GetText();
    }
    return Json::Object(
        {{"online", net::Network::ConnectionStatus() == net::NetworkConnectionStatus::Connected},
         {"player", net::Network::IsConnectedToSession() ? *net::Network::playerId : 0},
         {"state", state},
         {"alive", alive},
         {"standings", standings},
         {"message", message}});
  }
};

}  // namespace

Eliminator::Eliminator(const std::string& gameServer)
    : process([&] { return EliminatorGame(gameServer).Run(); }) {}

Eliminator::~Eliminator() {
  process.EndInput();
  process.Wait();
}

Json Eliminator::Do(const std::string& command) {
  process.WriteLine(command);
  while (true) {
    const std::string line = process.ReadLine();
    if (line.starts_with('{')) return Json::Parse(line);
  }
}

Json Eliminator::Await(const std::function<bool(const Json&)>& condition, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    const Json view = Do();
    if (condition(view)) return view;
    if (Clock::now() > deadline) throw std::runtime_error("never came to see it: " + view.Dump());
    usleep(200'000);
  }
}

}  // namespace game
