/*
 * Plays the elimination mode from a remote game's process. Eliminator hands RemoteGame a factory
 * for the script, in which Obey takes the commands, Step carries out a drive order that has to
 * wait, and View reports the match as JSON. Obey and Step share `wantsDrive`.
 */
#include "support/eliminator.h"

#include <memory>

#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "modes/elimination/elimination_game_mode.h"
#include "modes/loading/level_loader.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/controls/player_vehicle_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using engine::Json;

constexpr std::string_view kArena = "Elimination_Quarry";

class EliminatorScript final : public RemoteScript {
 public:
  void Obey(const std::string& verb) override {
    if (verb == "enter") {
      UIController::instance->HideTycoonUI();
      Scenes::UnloadNow(GameController::instance->currentLevel);
      RaceInfo race{.race = {.gameMode = GameModeType::Elimination,
                             .track = std::string(kArena),
                             .trackName = std::string(kArena)}};
      // The loader is looked up after the current level has been unloaded, so it must live outside
      // that scene.
      FindComponent<LevelLoader>()->StartRace(race);
    } else if (verb == "drive") {
      // Only noted here, because the car may not exist yet. Step does the work.
      wantsDrive = true;
    }
  }

  void Step() override {
    // A failed try leaves the order standing for the next step, and a successful one clears it, so
    // the controls are set once per order.
    if (wantsDrive) wantsDrive = !Drive();
  }

  /// Full throttle, and the road's own line wherever the player does not steer. False while the
  /// local car has not come yet.
  static bool Drive() {
    const Ref<net::NetworkScene> scene = net::Network::Scene();
    // The scene, the local player's car and its controller may each be missing, and any gap ends
    // in the false that makes Step try again.
    const Ref<SceneObject> car = scene ? scene->LocalPlayer() : nullptr;
    const auto driver = car ? car->GetComponent<PlayerVehicleController>() : nullptr;
    if (!driver) return false;
    driver->EnableAutoDrive(PlayerVehicleController::DriveMode::ASSIST);
    driver->autoThrottle = 1;
    return true;
  }

  Json View() override {
    Json standings = Json::Array();
    // These values are what the view reports while no elimination mode exists: state -1, nobody
    // alive, no standings and an empty message.
    int state = -1;
    int alive = 0;
    std::string message;
    if (const Ref<EliminationGameMode> mode = EliminationGameMode::Instance) {
      state = static_cast<int>(mode->GetState());
      alive = static_cast<int>(mode->PlayersAlive().size());
      for (const auto& player : mode->Match().PlayersByScore()) {
        // Each entry is a pair, so player 3 with a score of 5 becomes [3, 5].
        standings.Push(Json::Array({player->playerId, player->score}));
      }
      if (mode->messageText) message = mode->messageText->GetText();
    }
    Json view = ConnectionView();
    view.Set("state", state);
    view.Set("alive", alive);
    view.Set("standings", standings);
    view.Set("message", message);
    return view;
  }

 private:
  bool wantsDrive = false;
};

}  // namespace

Eliminator::Eliminator(const std::string& gameServer)
    : RemoteGame(gameServer, [] { return std::make_unique<EliminatorScript>(); }) {}

}  // namespace game
