#include "support/racer.h"

#include <memory>

#include "engine/input/input.h"
#include "engine/ui/graphics/text.h"
#include "modes/racing/finish_overlay.h"
#include "modes/racing/racing_game_mode.h"
#include "net/session/network.h"
#include "online/menus/racing_menu.h"
#include "online/widgets/connecting_popup.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/test_game.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using engine::Json;

constexpr int kMostSteps = 12;

/// From the city to the online menu by the HUD's button, and on by its arrows to the first of the
/// event's races that is a plain race, which the match server must host. Stepping by hand also
/// holds the race there, where the schedule would move on. Asked again in the menu, it only steps
/// on from where it stands if the race there is no longer a plain one.
void EnterMenu(test::TestGame& game) {
  if (!FindComponent<RacingMenu>()) {
    // Once the city has faded in, what its first visit opens over the HUD is set aside.
    game.RunFor(3);
    UIController::instance->DismissAll();
    game.RunFor(0.5);
    game.Tap(test::Label("Online"));
    game.WaitFor(test::Label("RACE!"), 30);
    game.RunFor(2);
  }
  if (const Ref<RacingMenu> menu = FindComponent<RacingMenu>();
      menu && menu->currentRace().gameMode == GameModeType::Racing)
    return;
  for (int step = 0; step < kMostSteps; ++step) {
    game.Tap("Selected/Next");
    game.RunFor(1);
    const Ref<RacingMenu> menu = FindComponent<RacingMenu>();
    if (menu && menu->currentRace().gameMode == GameModeType::Racing) return;
  }
  throw std::runtime_error("the event has no plain race");
}

class RacerScript final : public RemoteScript {
 public:
  void Obey(const std::string& verb) override {
    if (verb == "menu") {
      EnterMenu(*game);
    } else if (verb == "race") {
      game->Tap(test::Label("RACE!"));
    } else if (verb == "hold") {
      // A finger down on the race for the rest of it, whatever else the game puts under it.
      engine::Input::Get().Push(engine::PointerPressed{test::Target("UI/InGame").TapPoint()});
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
    if (const Ref<RacingMenu> menu = FindComponent<RacingMenu>()) {
      view.Set("track", menu->currentRace().trackName);
    }
    view.Set("offline", bool(FindComponent<ConnectingPopup>()));
    // The banner stays what it was when the results cover it.
    const Ref<FinishOverlay> banner = FindComponent<FinishOverlay>(engine::Inactive::Include);
    if (banner && banner->showPosition > 0) view.Set("banner", banner->text->GetText());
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
