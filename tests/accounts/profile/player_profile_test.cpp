/*
 * Saves and loads the player profile, through enciphered preferences or the game server, and
 * restarts the game to see what really persists. Several tests write a stored copy by hand, valid,
 * partly unreadable or damaged, and then load it. Loading reports what it skips or sets aside as
 * engine errors; tests take these from a list, which empties it, so each check sees only the
 * errors since the last one. Whatever is stored by hand must be enciphered with the pass phrase in
 * the settings.
 */
#include "framework/player/player_controller.h"
#include "framework/util/encryption_helper.h"
#include "net/link/server_messages.h"
#include "online/battle_pass/battle_pass.h"
#include "online/items/vehicle_status.h"
#include "online/quests/quest_token.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/profile_test.h"

namespace game {
namespace {

using platform::Preferences;
using PlayerProfileTest = test::ProfileTest;

TEST_F(PlayerProfileTest, WhatWasSavedComesBackAndDefaultUnlocksAreGivenOnce) {
  EXPECT_THAT(Profile().PlayerId, testing::MatchesRegex("[0-9a-f]{32}"));
  // Others see the name: a new player is not one of many named alike, and goes by the racing name
  // that the garage gave.
  EXPECT_THAT(Profile().Name, testing::MatchesRegex("Player [0-9]+"));
  EXPECT_EQ(Profile().Name, PlayerController::instance->GetPlayer().GetNick());
  Profile().Name = "Zoë <b>";
  Profile().LastQuestCollect = DateTime::FromDate(2020, 12, 18);
  Profile().SelectedVehicle()->Level = 3;
  // One race not yet driven and one finished, so that both an empty and a filled slot make the
  // round trip.
  Profile().currentEvents = {{.id = "round", .races = {std::nullopt, RaceStatus{9, 1}}}};
  Coins().AddToInventory(Profile().Inventory, 40);
  PlayerProfile::Save();
  // Taken after the save, as the state to compare with once the game has restarted.
  Json before = Profile().ToJson();
  std::vector<std::string> keys;
  for (const engine::JsonMember& member : before.AsObject()) keys.push_back(member.key);
  // The order counts as well as the names: a new or moved member fails here.
  EXPECT_THAT(keys, testing::ElementsAre("currentEvents", "SelectedVehicleId", "PlayerId", "Name",
                                         "LastQuestCollect", "availableQuests", "Inventory",
                                         "musicMuted", "sfxMuted", "currentAvatarId", "quality",
                                         "lowFps", "nameUpdatedToServer", "freeRewardTime",
                                         "doubleXpTime", "doubleXpTimeLeft", "matchesStarted",
                                         "matchesCompleted", "matchesWon", "matchesLeft"));
  // The new player owns this vehicle, so its id would appear in the file if the profile were
  // stored as plain text.
  EXPECT_THAT(ReadFile("prefs.json"), testing::Not(testing::HasSubstr("stinger")));
  // The stored copy is enciphered, and the log does not give away what it hides: neither the id
  // that the game server knows the player by nor the rest.
  const std::string log = ReadFile("log.txt");
  EXPECT_THAT(log, testing::ContainsRegex("Saving profile to prefs: [0-9]+ bytes"));
  for (const std::string& secret :
       {Profile().PlayerId, std::string("Zoë"), std::string("Inventory")}) {
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
  }

  RestartGame();
  // The time left depends on the clock, so it may differ after the restart. It is taken from the
  // loaded profile to keep it out of the comparison.
  before.Set("doubleXpTimeLeft", Profile().DoubleXpTimeLeft());
  EXPECT_EQ(Profile().ToJson(), before);
  EXPECT_EQ(before["LastQuestCollect"], "2020-12-18T00:00:00");
  EXPECT_EQ(before["currentEvents"].AsArray()[0]["races"].Dump(),
            R"([null,{"score":9,"numRacesFinished":1}])");
  EXPECT_FALSE(before.Contains("completedEvents"));
  // Default unlocks are checked at each start. A count of 2 would mean that the restart gave the
  // vehicle a second time.
  EXPECT_EQ(Profile().Inventory.Count("stinger"), 1);
}

TEST_F(PlayerProfileTest, WhatCannotBeReadIsSkippedAndTheRestLoads) {
  // Has to match the phrase used to encipher the copy below, or the whole profile would count as
  // unreadable instead of single parts.
  platform::Settings::Get().SetKey("profilePassPhrase", "test");
  Preferences::Get().SetString(PlayerProfile::LocalID(), EncryptionHelper::Encrypt(R"({
    "Name": "Ada", "matchesWon": "many", "SelectedVehicleId": "retired", "Inventory": {"entries": [
      {"SerializedType": "Hat", "Id": "coins", "Amount": 1}, 7,
      {"SerializedType": "QuestToken", "Id": "retired", "Amount": 1},
      {"SerializedType": "QuestToken", "Id": "jumps", "Amount": 1, "progress": [1, 5, 5]},
      {"SerializedType": "VehicleStatus", "Id": "stinger", "Amount": 1, "Level": []},
      {"SerializedType": "ItemToken", "Id": "coins", "Amount": 12}]}})",
                                                                                   "test"));
  PlayerProfile::Load();
  EXPECT_EQ(Profile().Name, "Ada");
  // The coins are the last entry, after all the faulty ones, so reading went on to the end.
  EXPECT_EQ(Coins().Count(Profile().Inventory), 12);
  // The stored selection names no known vehicle, and the stinger's level is a list. The profile
  // still ends up with a usable vehicle at level 1.
  EXPECT_EQ(Profile().SelectedVehicle()->Level, 1);
  // The retired quest is dropped, and only "jumps" remains.
  ASSERT_EQ(Profile().Inventory.Count<QuestToken>(), 1);
  EXPECT_EQ(Profile().Inventory.GetItem<QuestToken>("jumps")->CurrentProgress(), 1);
  // Each skipped part is named.
  EXPECT_THAT(TakeEngineErrors(),
              testing::ElementsAre(testing::HasSubstr("matchesWon"), testing::HasSubstr("\"Hat\""),
                                   testing::HasSubstr("null"), testing::HasSubstr("quest"),
                                   testing::HasSubstr("Level")));
}

TEST_F(PlayerProfileTest, APassStoredAsAPlainItemBecomesAPassTokenThatCanRecordClaims) {
  platform::Settings::Get().SetKey("profilePassPhrase", "test");
  Preferences::Get().SetString(PlayerProfile::LocalID(),
                               EncryptionHelper::Encrypt(R"({"Inventory": {"entries": [
        {"SerializedType": "ItemToken", "Id": "racingpass01", "Amount": 450}]}})",
                                                         "test"));
  // The stored type says plain item, but the id belongs to a battle pass, so loading makes a pass
  // token of it. A plain token would have no place for claimed levels.
  PlayerProfile::Load();
  const Ref<BattlePassItemToken> pass =
      Profile().Inventory.GetItem<BattlePassItemToken>("racingpass01");
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->Amount, 450);
  EXPECT_EQ(pass->ClaimedLevel, 0);
  // Still 450, not 900: the new token takes the place of the plain one instead of joining it.
  EXPECT_EQ(Profile().Inventory.Count("racingpass01"), 450);
  EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre(testing::HasSubstr("becomes a pass again")));
}

TEST_F(PlayerProfileTest, ADamagedProfileIsKeptAndANewOneBegins) {
  const std::string id = PlayerProfile::LocalID();
  Preferences::Get().SetString(id, "junk");
  RestartGame();
  // The new profile starts under the same id, so the player keeps it although the contents are
  // lost.
  EXPECT_EQ(Profile().PlayerId, id);
  // The unreadable text is moved aside under its own key before a save can overwrite it.
  EXPECT_EQ(Preferences::Get().GetString(id + ".corrupt"), "junk");
  EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre(testing::HasSubstr("damaged; it is kept")));
}

TEST_F(PlayerProfileTest, AStoredValueOfAnotherKindIsKeptAsItWasFoundAndSaidSo) {
  const std::string id = PlayerProfile::LocalID();
  // A number where a text belongs. It is set aside as a number, since reading it as text would
  // lose it.
  Preferences::Get().SetInt(id, 42);
  RestartGame();
  EXPECT_EQ(Profile().PlayerId, id);
  EXPECT_EQ(Preferences::Get().GetInt(id + ".corrupt"), 42);
  EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre(testing::HasSubstr(id + ".corrupt")));

  // This entry holds the id itself. With it unreadable the game cannot tell which profile was the
  // player's, so it makes a new id, and a new profile with it.
  Preferences::Get().SetInt("localPlayerId", 7);
  RestartGame();
  EXPECT_THAT(Profile().PlayerId,
              testing::AllOf(testing::MatchesRegex("[0-9a-f]{32}"), testing::Ne(id)));
  EXPECT_EQ(Preferences::Get().GetInt("localPlayerId.corrupt"), 7);
  EXPECT_THAT(TakeEngineErrors(),
              testing::ElementsAre(testing::HasSubstr("localPlayerId.corrupt")));
}

TEST_F(PlayerProfileTest, TheGameServerCanKeepTheProfileInstead) {
  // Runs one load or save by way of the server and waits for its callback. The method is set again
  // on each call because the game restarts between calls.
  const auto await = [&](auto operation) {
    bool isDone = false;
    *PlayerProfile::saveMethod = PlayerProfile::SaveMethod::Server;
    operation([&](PlayerProfile&) { isDone = true; });
    RunUntil([&] { return isDone; });
  };
  // Nothing has been stored on the server yet, and the load must still end in its callback.
  await([](auto done) { PlayerProfile::Load(done); });
  Profile().Name = "Ada";
  await([](auto done) { PlayerProfile::Save(done); });
  RestartGame();
  await([](auto done) { PlayerProfile::Load(done); });
  EXPECT_EQ(Profile().Name, "Ada");

  // A stored copy whose own id went astray still loads as the player's.
  bool isStored = false;
  // The message is addressed with the right id, but the profile inside it names another. Loading
  // has to trust the id it asked for.
  Json astray = Profile().ToJson();
  astray.Set("PlayerId", "someone else");
  net::ServerLink::Instance().SendMessage(
      net::StoreProfileMessage(PlayerProfile::LocalID(), astray),
      [&](const Json&) { isStored = true; });
  // The restart must wait until the server has confirmed the copy, or the load could still find
  // the earlier one.
  RunUntil([&] { return isStored; });
  RestartGame();
  await([](auto done) { PlayerProfile::Load(done); });
  EXPECT_EQ(Profile().PlayerId, PlayerProfile::LocalID());
  EXPECT_EQ(Profile().Name, "Ada");
  EXPECT_THAT(ReadFile("log.txt"), testing::HasSubstr("loaded from server"));
  // The server path handles the whole profile in the open, so the log is checked here as well for
  // the id and the contents.
  EXPECT_THAT(ReadFile("log.txt"), testing::Not(testing::HasSubstr(Profile().PlayerId)));
  EXPECT_THAT(ReadFile("log.txt"), testing::Not(testing::HasSubstr("Inventory")));
}

}  // namespace
}  // namespace game
