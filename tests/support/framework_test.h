#pragma once

#include "engine/core/log.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "support/game_test.h"

namespace test {

/// The game of a player who has consented already, just after the splash scene has loaded.
class FrameworkTest : public GameTest {
 protected:
  static constexpr std::string_view kGlobal = game::GameState::GlobalData;

  /// A new player's record, with the terms and the consent question answered.
  static game::GameState ConsentedRecord() {
    game::GameState record;
    record.player.dataVersionNumber = game::GameStateController::currentDataVersion;
    record.data["global"] = {
        {"TermsAccepted", "true"}, {"GDPRAccepted", "true"}, {"GDPRDate", "1"}};
    return record;
  }

  FrameworkTest() { WriteFile(game::SaveFile::kName, ConsentedRecord().ToText()); }

  void SetUp() override {
    GameTest::SetUp();
    FinishLoading();
  }

  void RestartGame() {
    Restart();
    FinishLoading();
  }

  void FinishLoading() {
    RunUntil([] { return Flow().initialized && !Flow().IsLoadingLevel(); });
  }

  void EnterCity() {
    Flow().LoadGame();
    FinishLoading();
  }

  static game::GameController& Flow() { return *game::GameController::instance; }
  static game::PlayerController& ThePlayer() { return *game::PlayerController::instance; }

  game::GameState SavedRecord() const {
    return game::GameState::FromText(ReadFile(game::SaveFile::kName)).value();
  }
};

}  // namespace test
