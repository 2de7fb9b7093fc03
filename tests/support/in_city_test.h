#pragma once

#include "engine/content/load.h"
#include "support/framework_test.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/loading_overlay.h"

namespace test {

/// A new player's game in the first city, past the consent questions, the intro and the opening
/// lines, with nothing in the way of a tap.
class InCityTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    EnterCity();
    ClearTheScreen();
  }

  /// Waits for a load to end and its overlay to leave, and closes whatever has opened.
  void ClearTheScreen() {
    FinishLoading();
    const auto overlay = engine::FindComponent<game::LoadingOverlay>();
    RunUntil([&] { return !overlay->IsShowing(); });
    Ui().DismissAll();
    LetPopupsSettle();
  }

  /// As for a player who has played the first city's story through: customers, track cars and
  /// toasts come, and no mission is active.
  void FinishFirstCityStory() {
    game::MissionController& missions = *game::MissionController::instance;
    RunUntil([&] { return missions.initializedForScene == Flow().currentLevel; });
    for (const auto& mission : engine::LoadAssets<game::MissionData>("missions/QTV_Tycoon1v2")) {
      game::SaveStore().SetDataBool(
          game::Mission::GetDataId(game::Mission::CompletedDataKey, mission->id), true,
          mission->sceneId);
    }
    missions.Initialize();
    missions.InitializeMissions();
    ClearTheScreen();
  }

  /// Long enough for a popup to open fully, or to fade away.
  void LetPopupsSettle() { RunFor(0.25); }

  static game::UIController& Ui() { return *game::UIController::instance; }
};

}  // namespace test
