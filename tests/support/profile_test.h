/*
 * Adds a battle pass, two events and a quest to the content before the game boots, and gives tests
 * short ways to the local profile and the coin asset.
 */
#pragma once

#include "accounts/profile/player_profile.h"
#include "online/game_info.h"
#include "support/framework_test.h"

namespace test {

/// The game with a battle pass of three levels and a quest whose figures the tests can rely on.
class ProfileTest : public FrameworkTest {
 protected:
  // The files must be added before the base class boots the game, or it would start without them.
  void Boot() override {
    AddFile("assets/online/items/pass", R"({"type": "BattlePass",
      "rewardItemPrefab": "online/rewards/experience", "each": {"Experience": {
      "id": "racingpass01", "levels": [
        {"rewards": [{"asset": "online/items/currencies/Coins", "amount": 100},
                     {"asset": "online/items/avatars/AvatarRobot"}]},
        {"rewards": [{"asset": "online/items/currencies/Coins", "amount": 50}]},
        {"rewards": [{"asset": "online/items/avatars/AvatarAlien"}]}]}}})");
    // The quest below names these entries as test_events/jump and test_events/crash, so a new name
    // here must be changed there too.
    AddFile("assets/test_events",
            R"({"type": "ScriptableEvent", "each": {"jump": {}, "crash": {}}})");
    AddFile("assets/online/items/test_quest", R"({"type": "Quest", "id": "jumps",
      "successConditions": [{"Event": "test_events/jump", "RequiredEventCount": 2}],
      "failConditions": [{"Event": "test_events/crash"}]})");
    FrameworkTest::Boot();
  }

  static game::PlayerProfile& Profile() { return game::PlayerProfile::local(); }
  static game::ItemAsset& Coins() { return *game::GameInfo::Instance().coinAsset; }
};

}  // namespace test
