/*
 * Brings a race up offline and gives race tests the handles they share. EnterTrack comes first,
 * since it stores the mode that the finish check reads.
 */
#pragma once

#include "engine/input/input.h"
#include "modes/racing/racing_game_mode.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/in_city_test.h"

namespace test {

/// A race reached as a tycoon race reaches it: offline, through the game controller.
class RaceModeTest : public InCityTest {
 protected:
  void EnterTrack(const std::string& track) {
    net::Network::SetMode(net::NetworkMode::Local);
    Flow().LoadRacing(track);
    ClearTheScreen();
    mode = game::RacingGameMode::Instance;
  }

  /// What a player's first tap does.
  void StartRace() { Tap(Label("Tap to start!")); }

  // The finger stays down across frames until ReleaseScreen lifts it at the same point.
  static void HoldScreen() { engine::Input::Get().Push(engine::PointerPressed{{360, 700}}); }
  static void ReleaseScreen() { engine::Input::Get().Push(engine::PointerReleased{{360, 700}}); }

  bool EveryCarHasFinished() const {
    return std::ranges::all_of(mode->Match().Players(), [](const auto& p) { return p->finished; });
  }

  // Null while the local player has no car, so a test can wait on it after a wreck.
  engine::Ref<game::VehicleController> LocalCar() const {
    const engine::Ref<engine::SceneObject> car = net::Network::Scene()->LocalPlayer();
    return car ? car->GetComponent<game::VehicleController>() : nullptr;
  }

  engine::Ref<game::RacingGameMode> mode;
};

}  // namespace test
