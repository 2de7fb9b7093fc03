/*
 * Plays races on one track and checks the racing mode's rules for the start, bots, ranking,
 * results, scoring and sessions. Offline tests enter the track and tap to start; the online ones
 * and the variants go through the level loader instead. Once a race is up, many tests write into
 * the mode or its match records, or call the mode directly, to reach a state that driving would
 * reach slowly or by chance. What a race reads as it loads, such as the boss or the weather, has
 * to be set on the race controller before the track is entered. Debug and batch mode are
 * process-wide settings, so the tests that switch them on switch them off again.
 */
#include "modes/racing/racing_game_mode.h"

#include "accounts/profile/player_profile.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"
#include "framework/flow/game_controller.h"
#include "modes/attachments/attachment_handler.h"
#include "modes/loading/level_loader.h"
#include "modes/tag/crown_attachment.h"
#include "net/link/server_api.h"
#include "net/wire/network_reader.h"
#include "net/wire/network_writer.h"
#include "online/floaters/floater_text.h"
#include "online/game_info.h"
#include "online/items/vehicle_definition.h"
#include "online/results/race_results.h"
#include "platform/device_info.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "race_mode_test.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/cameras/follow_body.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "support/interface_check.h"
#include "support/join_as_peer.h"
#include "support/snapshot.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using test::Label;
class RaceFromTheCityTest : public test::RaceModeTest {
 protected:
  /// Sunny Hills off the relay, with a human car driven by another peer 12 m behind the grid, some
  /// seconds into the race, where that human lags behind the local car and so holds the bots back;
  /// returns that human's record.
  MatchInfo::Player RaceWithAHumanOfAnotherPeerBehind(net::PlayerId id, std::string name,
                                                      double seconds) {
    EnterTrack("Racing_SunnyHills");
    // The offline start cuts the relay link, and every remote player with it: cut it first.
    net::Network::DisconnectRelay();
    RunFrames(2);
    // The id must belong to another peer: the car is meant to get no driver here, which is what
    // keeps it behind.
    EXPECT_FALSE(net::Network::IsLocalPlayer(id));
    MatchPlayerInfo human;
    human.playerId = id;
    human.name = std::move(name);
    human.vehicle = GameInfo::Instance().defaultVehicle->id;
    const SceneObject& grid = LocalCar()->Object();
    // The car is spawned under the other peer's id, with the human's record written out as its
    // spawn parameters; the lookup by id further down relies on the match having taken that record
    // in. It goes in before the tap, so that the human is part of the race from its start.
    net::Network::Scene()->Instantiate(
        id, net::Network::PlayerPrefabId(),
        {.position = grid.Position() - grid.Forward() * 12.0f,
         .rotation = grid.Rotation(),
         .serializeParameters = [&](net::NetworkWriter& writer) { human.Serialize(writer); }});
    StartRace();
    RunUntil([&] { return mode->gameState == RacingGameMode::GameState::Running; }, 4);
    HoldScreen();
    RunFor(seconds);
    const MatchInfo::Player behind = mode->Match().FindPlayer(id);
    const MatchInfo::Player local = mode->Match().LocalPlayer();
    // A fatal gtest assertion returns without a value, which a function with a result can't do.
    // The failure is recorded here instead and null handed back, so a caller has to assert on the
    // result before it reads from it.
    if (!behind || !local) {
      ADD_FAILURE() << "no record of the human behind or of the local player";
      return nullptr;
    }
    // The margin makes sure that the two positions really differ. The next check then holds only
    // if the race goes by the human furthest back, and not by the local one.
    EXPECT_LT(behind->racePosition + 0.1, local->racePosition);
    EXPECT_EQ(MatchContext::CurrentRace()->lastHumanPosition, behind->racePosition);
    return behind;
  }
};
using Result = RacingGameMode::RaceResult;

/// The main camera, where a player's chase camera would be.
void LookFromBehind(const VehicleController& car) {
  // The camera is placed once and doesn't follow, so this has to be called again right before each
  // picture of a moving car. It stands 10.5 behind the model and 5.5 above it, and looks at a
  // point 12 ahead of it.
  const SceneObject& model = *car.bodySyncTransform;
  SceneObject& camera = engine::Camera::Main()->Object();
  camera.SetPosition(model.Position() - model.Forward() * 10.5f + kUp * 5.5f);
  camera.LookAt(model.Position() + model.Forward() * 12.0f);
}

TEST_F(RaceFromTheCityTest, ATapStartsARaceAgainstSevenBotsThatEndsWithResultsAndTheCity) {
  EnterTrack("Racing_SunnyHills");
  ASSERT_TRUE(mode);
  ASSERT_TRUE(LocalCar());
  EXPECT_EQ(mode->gameState, RacingGameMode::GameState::WaitingForPlayers);
  test::Snapshot("race_start");

  // The bots join on the tap and not on entry, which is why the vehicles are counted only now: the
  // local car and seven bots make eight.
  StartRace();
  EXPECT_EQ(mode->gameState, RacingGameMode::GameState::Countdown);
  EXPECT_EQ(mode->vehicles.size(), 8u);
  EXPECT_EQ(mode->Match().BotPlayerCount(), 7);
  Expect(Label("3"));
  LookFromBehind(*LocalCar());
  test::Snapshot("race_countdown");
  RunUntil([&] { return mode->gameState == RacingGameMode::GameState::Running; }, 4);
  // The finger stays down for the whole race, since the car brakes without it. It is lifted only
  // once the results are up.
  HoldScreen();
  Expect(Label("GO!"));
  const Ref<FollowBody> rig = FindComponent<FollowBody>();
  ASSERT_TRUE(rig);
  EXPECT_EQ(rig->targetBody, LocalCar()->body);
  RunFor(20);
  LookFromBehind(*LocalCar());
  test::Snapshot("race_running");
  const Ref<CrownAttachment> crown = FindComponent<CrownAttachment>();
  ASSERT_TRUE(crown);
  // The ranking is sorted from the leader down, so its front is the car that has to wear the
  // crown. The crown must also hang from that car's own hat slot, and not merely name the right
  // player.
  const net::PlayerId leader = mode->sortedPlayersByRacePosition.front()->playerId;
  EXPECT_EQ(crown->player, leader);
  const Ref<SceneObject> leaderCar = net::Network::Scene()->Players().at(leader);
  const Ref<AttachmentHandler> slots = leaderCar->GetComponent<AttachmentHandler>();
  ASSERT_TRUE(slots && slots->GetSlot("Hat"));
  EXPECT_EQ(crown->Object().Parent().Get(), slots->GetSlot("Hat").Get());
  // The leader's name rises clear of the crown, the others' stay on their roofs.
  RunFrames(1);
  // A name floater follows the car's model and not its root object, so the leader's floater is
  // recognised by the model.
  const Ref<SceneObject> leaderTop =
      leaderCar->GetComponent<VehicleController>()->bodySyncTransform;
  int names = 0;
  // Inactive floaters are included, so that a name hidden at this moment still counts towards the
  // eight. Other floaters use the same component, points for one, and the object's name tells them
  // apart.
  for (const Ref<FloaterText>& name : FindComponents<FloaterText>(engine::Inactive::Include)) {
    if (name->Object().Name() != "NameFloater(Clone)") continue;
    ++names;
    const float lift = name->target == leaderTop ? crown->floaterLift : 0;
    EXPECT_FLOAT_EQ(name->screenOffset.y, 16 + lift) << name->text->GetText();
  }
  EXPECT_EQ(names, 8);

  RunUntil([&] { return mode->Match().LocalPlayer()->finished; }, 400);
  RunFor(0.5);
  const int place = RaceController::instance->lastRacePosition;
  Expect(Label(fmt::format("You finished {}", MatchInfo::GetPositionString(place))));
  RunUntil([&] { return EveryCarHasFinished(); }, 400);
  ExpectAbsent(Label("You finished *"));  // gone with the race's HUD when the results came
  ASSERT_EQ(mode->raceResults.size(), 8u);
  // The results are kept in finishing order and the places run from 1 without a gap, so entry 0
  // holds place 1 and entry 7 holds place 8.
  for (size_t i = 0; i < mode->raceResults.size(); ++i) {
    EXPECT_EQ(mode->raceResults[i].position, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(mode->raceResults.front().positionTrophyCount, 50);
  EXPECT_EQ(mode->raceResults.back().positionTrophyCount, 8);

  // The local result is looked up by player id, because its index depends on how the race went.
  // The place that the race controller keeps for the city has to agree with the one in the table.
  const auto local = std::ranges::find(mode->raceResults, mode->Match().LocalPlayer()->playerId,
                                       &Result::playerId);
  ASSERT_NE(local, mode->raceResults.end());
  EXPECT_EQ(RaceController::instance->lastRacePosition, local->position);

  WaitFor(Label("Continue"), 5);
  ReleaseScreen();
  EXPECT_FLOAT_EQ(RaceController::instance->lastRaceTime, local->finishTime);
  RunFor(2);
  EXPECT_EQ(FindComponent<RaceResults>()->Rows().size(), 8u);
  test::Snapshot("race_results");
  Tap(Label("Continue"));
  // Both conditions are needed: the mode may already be the city's while the level is still
  // loading, and the check that the track is gone would then come too early.
  RunUntil(
      [] {
        return Flow().currentGameMode == GameController::Mode::Tycoon && !Flow().IsLoadingLevel();
      },
      5);
  EXPECT_FALSE(GameController::IsSceneLoaded("Racing_SunnyHills"));
}

/// Where the lines of each shown text lie on the screen; a message's grown by the punch that it
/// starts with.
std::vector<std::pair<std::string, engine::Rect>> ShownTexts(
    std::initializer_list<const char*> paths) {
  // A path whose object is missing or whose text is empty gives no entry, so only what can be seen
  // is compared. Callers that count on a text being there check for it first.
  std::vector<std::pair<std::string, engine::Rect>> shown;
  for (const char* path : paths) {
    const Ref<SceneObject> object = FindObject(path);
    if (!object) continue;
    if (object->GetComponent<engine::Text>()->GetText().empty()) continue;
    const engine::Rect area = test::TextInk(*object);
    // The area grows about its centre, so the punch adds the same on both sides: a message 200
    // wide counts as 220, with 10 more to the left and 10 to the right.
    const float punch = std::string_view(path).ends_with("/Message") ? 1.1f : 1;
    shown.emplace_back(path, engine::Rect::Around(area.Center(), area.Size() * punch));
  }
  return shown;
}

/// What of the shown texts runs into another or off the screen, on screens from 3:4 to 9:20.
std::vector<std::string> StartTextClashes(std::initializer_list<const char*> paths) {
  std::vector<std::string> clashes;
  test::OnEveryScreen([&](const std::string& where) {
    // The callback does nothing; the walk over the interface is wanted for itself, and it comes
    // before the texts are measured on this screen.
    engine::Interface::Get().Visit([](engine::UiRect&, const engine::Look&) {});
    const auto shown = ShownTexts(paths);
    const engine::Rect whole{{}, engine::Screen::Get().Size()};
    for (size_t i = 0; i < shown.size(); ++i) {
      const auto& [name, area] = shown[i];
      // Two opposite corners are enough, since the areas are upright rectangles: with both inside
      // the screen, the other two are inside as well.
      if (!whole.Contains(area.min) || !whole.Contains(area.max)) {
        clashes.push_back(fmt::format("{}: {} leaves the screen", where, name));
      }
      // Starting at i + 1 compares each pair once and no text with itself: three texts give the
      // pairs 0-1, 0-2 and 1-2.
      for (size_t j = i + 1; j < shown.size(); ++j) {
        if (area.Overlaps(shown[j].second)) {
          clashes.push_back(fmt::format("{}: {} ({} to {}) runs into {} ({} to {})", where, name,
                                        area.min.y, area.max.y, shown[j].first,
                                        shown[j].second.min.y, shown[j].second.max.y));
        }
      }
    }
  });
  return clashes;
}

TEST_F(RaceFromTheCityTest, TheStartTextsKeepClearOfOneAnotherAndOfTheEdgesOnEveryScreen) {
  constexpr auto kBigInfo = "UI/InGame/BigInfo";
  constexpr auto kMessage = "UI/InGame/Message";
  constexpr auto kTap = "TapToStart/Hint/Heading";
  constexpr auto kDriveHint = "TapToStart/DriveHint/Heading";
  constexpr auto kBots = "UI/PlayWithBots/Face/Label";
  // A boss race's title has a second line.
  RaceController::instance->currentBoss = LeagueController::Instance->GetCurrentBoss();
  EnterTrack("Racing_SunnyHills");
  // The hint can exist while popups still cover the grid, so both are waited for before the rest
  // is dismissed and the texts are measured.
  RunUntil([] { return UIController::instance->OpenPopups().empty() && FindObject("TapToStart"); },
           5);
  Ui().DismissAll();
  WaitFor(Label("Tap to start!"), 5);
  Expect(Label("*Boss race!"));
  EXPECT_THAT(StartTextClashes({kBigInfo, kTap, kDriveHint}), testing::IsEmpty());

  // What an online grid shows in place of the tap.
  mode->tapToStart->SetActive(false);
  // An offline grid shows the tap and not this button, so the two are swapped by hand. They are
  // swapped back afterwards because StartRace has to find the tap's label again.
  mode->playLocalWithBotsButton->SetActive(true);
  EXPECT_THAT(StartTextClashes({kBigInfo, kBots}), testing::IsEmpty());
  mode->playLocalWithBotsButton->SetActive(false);
  mode->tapToStart->SetActive(true);

  // The countdown, under the longest of the messages that an online start shows.
  StartRace();
  mode->ShowMessage("DRIFT: Get points for drifting", 3);
  // The message stays for 3 seconds, so 0.6 seconds in it is still up along with the countdown,
  // and the two can be measured together.
  RunFor(0.6);
  Expect(Label("DRIFT: Get points for drifting"));
  EXPECT_THAT(StartTextClashes({kBigInfo, kMessage}), testing::IsEmpty());
}

// The start word stands in the sky over the gantry, and every name over the grid's cars stays in
// sight under it.
TEST_F(RaceFromTheCityTest, TheStartWordLeavesTheNamesOverTheGridInSight) {
  EnterTrack("Racing_SunnyHills");
  Ui().DismissAll();
  WaitFor(Label("Tap to start!"), 5);
  StartRace();
  // The word is waited for by its text and not by a fixed time, as it is on show only briefly
  // after the countdown.
  RunUntil([&] { return mode->bigInfoText->GetText() == "GO!"; }, 6);
  test::OnEveryScreen([&](const std::string& where) {
    // The names hang over cars in the world, so they need frames on the new screen size before
    // their places on it can be measured.
    RunFrames(2);
    const engine::Rect word = test::TextInk(mode->bigInfoText->Object());
    int names = 0;
    for (const Ref<FloaterText>& floater : engine::FindComponents<FloaterText>()) {
      if (!floater->text->Object().IsActiveInHierarchy() || floater->text->GetText().empty())
        continue;
      ++names;
      const engine::Rect name = test::TextInk(floater->text->Object());
      EXPECT_FALSE(word.Overlaps(name)) << where << ": " << floater->text->GetText();
    }
    // The count keeps the test from passing on an empty grid, where the loop would find no name to
    // compare.
    EXPECT_GE(names, 6) << "the grid ahead";
  });
}

// A second basic car is added so that the choice matters: with one car in the list, a bot that
// picked at random would pass too. The boss drives a car of its own and is skipped, which leaves
// six of the seven bots.
TEST_F(RaceFromTheCityTest, EveryBotButTheBossDrivesTheFirstBasicCar) {
  const Ref<VehicleDefinition> first = RaceController::instance->basicCars.front();
  RaceController::instance->basicCars.push_back(
      engine::LoadAsset<VehicleDefinition>("online/items/vehicles/stinger"));
  RaceController::instance->currentBoss = LeagueController::Instance->GetCurrentBoss();
  EnterTrack("Racing_SunnyHills");
  Ui().DismissAll();
  WaitFor(Label("Tap to start!"), 5);
  StartRace();
  int bots = 0;
  for (const MatchInfo::Player& player : mode->Match().Players()) {
    if (!player->IsBot() || player->isBoss) continue;
    ++bots;
    EXPECT_EQ(player->vehicle, first->id) << player->name;
  }
  EXPECT_EQ(bots, 6);
}

TEST_F(RaceFromTheCityTest, EveryVariantShowsTheFirstOfTheTracksLaps) {
  const std::string track = "Racing_SunnyHills";
  for (const GameModeType type :
       {GameModeType::Racing, GameModeType::TimeAttack, GameModeType::Drifting}) {
    FindComponent<LevelLoader>()->StartRace(
        {.race = {.gameMode = type, .track = track, .trackName = track}});
    // The type is compared as well as the instance, because the mode of the variant before may
    // still be there while the next one loads. Waiting for an instance alone could end on the old
    // race.
    RunUntil(
        [&] { return RacingGameMode::Instance && RacingGameMode::Instance->gameModeType == type; },
        20);
    RunFrames(2);
    EXPECT_EQ(FindObject("Top/Laps/Value")->GetComponent<engine::Text>()->GetText(), "1/3")
        << engine::EnumName(type);
  }
}

// Each step changes one best lap and reads the place again. Our 31 behind the bot's 30 makes 2nd,
// another bot's 29 pushes us to 3rd, and our own 28 beats them all. Before we have a lap, the
// bots' laps leave the place as it was.
TEST_F(RaceFromTheCityTest, InATimeAttackThePlaceIsTheRankOfTheBestLapOnceThereIsOne) {
  const std::string track = "Racing_SunnyHills";
  FindComponent<LevelLoader>()->StartRace(
      {.race = {.gameMode = GameModeType::TimeAttack, .track = track, .trackName = track}});
  RunUntil(
      [&] {
        return RacingGameMode::Instance &&
               RacingGameMode::Instance->gameModeType == GameModeType::TimeAttack;
      },
      20);
  ClearTheScreen();
  mode = RacingGameMode::Instance;
  RunFor(1.5f);
  Tap(Label("Race the bots"));
  RunFrames(2);
  // No frame runs between a new best lap and the next reading, so the label has to be brought up
  // to date by the call that sets the lap. The text is fetched anew each time for that reason.
  const auto place = [&] {
    return FindObject("Top/Position/Value")->GetComponent<engine::Text>()->GetText();
  };
  const std::string before = place();
  MatchInfo& match = mode->Match();
  match.SetPlayerBestTime(match.FindPlayer(9).get(), 30);
  EXPECT_EQ(place(), before) << "no lap of our own yet";
  match.SetPlayerBestTime(match.LocalPlayer().get(), 31);
  EXPECT_EQ(place(), "2nd");
  match.SetPlayerBestTime(match.FindPlayer(10).get(), 29);
  EXPECT_EQ(place(), "3rd");
  match.SetPlayerBestTime(match.LocalPlayer().get(), 28);
  EXPECT_EQ(place(), "1st");
}

// The first byte counts the bots that the sender speaks for, none here since the race hasn't been
// started. Then comes the flag for its own finish. An unfinished peer sends lap 2 and checkpoint 3
// as four-byte integers, low byte first, ten bytes in all. A finish takes the place of both with
// one float, 61.25, which makes six.
TEST_F(RaceFromTheCityTest, ThePeersStateBlockIsItsOwnLapAndCheckpointAndThenItsFinish) {
  EnterTrack("Racing_SunnyHills");
  MatchPlayerInfo& local = *mode->Match().LocalPlayer();
  local.currentLap = 2;
  local.previousCheckpoint = 3;
  net::NetworkWriter racing;
  mode->Serialize(racing);
  EXPECT_EQ(racing.Data(), (engine::Bytes{0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));

  local.SetRaceFinished(61.25f);
  net::NetworkWriter finished;
  mode->Serialize(finished);
  EXPECT_EQ(finished.Data(), (engine::Bytes{0, 1, 0x00, 0x00, 0x75, 0x42}));
}

/// A block from `sender` that speaks for `bot` as well.
engine::Bytes StatusOf(net::PlayerId bot, float finishTime) {
  // The order and the widths of these writes have to match what the mode reads: the number of
  // bots, the sender's own state as unfinished with lap 1 and checkpoint 0, then for the bot its
  // id, the finished flag and the time. The bytes are copied out, since the writer ends with the
  // function.
  net::NetworkWriter writer;
  writer.Put<std::uint8_t>(1);
  writer.Put<bool>(false);
  writer.Put<std::int32_t>(1);
  writer.Put<std::int32_t>(0);
  writer.Put<net::PlayerId>(bot);
  writer.Put<bool>(true);
  writer.Put<float>(finishTime);
  return {writer.Data().begin(), writer.Data().end()};
}

TEST_F(RaceFromTheCityTest, APeerFinishesOnlyItsOwnBots) {
  EnterTrack("Racing_SunnyHills");
  StartRace();
  const net::PlayerId bot = 8;
  const MatchInfo::Player record = mode->Match().FindPlayer(bot);
  ASSERT_TRUE(record && record->IsBot());

  const engine::Bytes forged = StatusOf(bot, 12.5f);
  net::NetworkReader fromStranger(forged);
  mode->Deserialize(fromStranger, 2);
  // The refused part still has to be read to its end, or whatever follows the block in the same
  // message would be read from the wrong place.
  EXPECT_TRUE(fromStranger.IsAtEnd());
  EXPECT_FALSE(record->finished);
  EXPECT_FALSE(mode->HasRaceResult(bot));

  // The same bytes now arrive from the peer that controls the bot, so the sender is all that
  // differs. A new reader is needed because the first has reached its end.
  net::NetworkReader fromHost(forged);
  mode->Deserialize(fromHost, record->controllerPlayerId);
  EXPECT_TRUE(record->finished);
  EXPECT_TRUE(mode->HasRaceResult(bot));
}

// Conditions multiply: heat at 0.8 and frost at 0.5 leave 0.4 of the grip. The slippery entry
// would bring that down to 0.04 if it counted. The last entry has a strength of zero and has to be
// passed over too, or no car would have any grip left.
TEST_F(RaceFromTheCityTest, HeatAndFrostTakeGripFromEveryCarAndASlipperyRoadNone) {
  const Ref<RaceData> race = engine::CreateAsset<RaceData>("weather");
  race->conditions = {{RacingCondition::Type::Hot, 0.8f},
                      {RacingCondition::Type::Frozen, 0.5f},
                      {RacingCondition::Type::Slippery, 0.1f},
                      {RacingCondition::Type::Hot, 0}};
  RaceController::instance->currentRace = race;
  EnterTrack("Racing_SunnyHills");
  StartRace();
  RunFrames(2);
  const Ref<VehicleController> human = LocalCar();
  const PlayerVehicleController& driver = *human->GetComponent<PlayerVehicleController>();
  ASSERT_TRUE(driver.carStats);
  const float garageGrip = Car(RaceController::instance->currentCar).GetCarStat(CarStatType::Grip);
  EXPECT_FLOAT_EQ(driver.carStats->grip, garageGrip * 0.4f);
  EXPECT_FLOAT_EQ(human->wheelFriction.Value(), garageGrip * 0.4f) << "after the driver's rebuild";

  // The list may hold empty references, so each car is tested before its components are asked for.
  const auto bot = std::ranges::find_if(mode->vehicles, [](const Ref<VehicleController>& car) {
    return car && car->GetComponent<VehicleAI>();
  });
  ASSERT_NE(bot, mode->vehicles.end());
  // A bot's grip comes from the league and not from a garage: at level 2 it is 70 * 1.25 = 87.5,
  // and the weather leaves 35 of it.
  const float league = static_cast<float>(LeagueController::Instance->GetCurrentLeagueLevel());
  const float botGrip = 70 * (1 + 0.125f * league);
  EXPECT_FLOAT_EQ((*bot)->wheelFriction.Value(), botGrip * 0.4f);
}

TEST_F(RaceFromTheCityTest, ATimeAttackEndsForEveryoneInTheStandingsOrderWhenTimeIsUp) {
  EnterTrack("Racing_SunnyHills");
  StartRace();
  RunUntil([&] { return mode->gameState == RacingGameMode::GameState::Running; }, 5);
  // The race is turned into a time attack once it runs. The score type is held both by the mode
  // and by its match, and both are set, so that the clock and the standings follow the same rule.
  mode->gameModeType = GameModeType::TimeAttack;
  mode->scoreType = ScoreType::BestTime;
  mode->Match().scoreType = ScoreType::BestTime;
  mode->Match().FindPlayer(9)->bestTime = 61;
  mode->Match().FindPlayer(12)->bestTime = 60.5f;
  // The clock is put 0.05 seconds short of the end. Two frames don't use that up, and four more
  // do, so the race is seen on both sides of the limit.
  mode->raceTimer = static_cast<float>(mode->sessionLength) - 0.05f;
  RunFrames(2);
  EXPECT_TRUE(mode->raceResults.empty()) << "not yet";
  RunFrames(4);

  ASSERT_EQ(mode->raceResults.size(), 8u);
  EXPECT_EQ(mode->raceResults[0].playerId, 12);
  EXPECT_EQ(mode->raceResults[1].playerId, 9);
  // Running out of time finishes everyone at the same moment, so the finish times are equal and
  // can't decide the order. The best laps do: 60.5 puts player 12 ahead of player 9 with 61.
  for (size_t i = 0; i < mode->raceResults.size(); ++i) {
    EXPECT_EQ(mode->raceResults[i].position, static_cast<int>(i) + 1);
    EXPECT_EQ(mode->raceResults[i].finishTime, mode->raceResults[0].finishTime);
  }
  // The table shows the best laps that made the standings, not the time that ran out.
  EXPECT_EQ(RaceResults::EntryOf(mode->raceResults[0]).score, 60.5f);
  EXPECT_EQ(RaceResults::EntryOf(mode->raceResults[1]).score, 61);
  RunFor(3);
  EXPECT_FALSE(mode->sessionActive) << "the local finish ends the session";
}

TEST_F(RaceFromTheCityTest, InAPointsRaceTheLocalHumansGainsAddUpOverTheirCar) {
  EnterTrack("Racing_SunnyHills");
  StartRace();
  RunUntil([&] { return mode->gameState == RacingGameMode::GameState::Running; }, 5);
  Expect(Label("YOU!"));
  // A car made while the race counts points, as a drift race's does.
  mode->scoreType = ScoreType::Points;
  const net::PlayerId human = *net::Network::playerId;
  // The car is destroyed and comes back at its respawn point, so that the new one is made under
  // the points rule set just above.
  mode->DestroyLocalPlayer(human, kUp, mode->GetRespawnPoint(human), true);
  RunUntil([&] { return LocalCar() != nullptr; }, 5);
  RunFrames(2);
  // The new car takes the old one's places.
  EXPECT_EQ(
      std::ranges::count(mode->sortedPlayersByRacePosition, human, &MatchPlayerInfo::playerId), 1);
  EXPECT_EQ(mode->vehicles.size(), 8u);
  EXPECT_TRUE(std::ranges::all_of(mode->vehicles, [](const auto& car) { return bool(car); }));
  ExpectAbsent(Label("+*"));
  // The second gain arrives while the first is still shown, so one label adds them up to +25 and
  // doesn't show two. Once it has been left alone for 2.5 seconds it is gone.
  mode->AddScore(human, 10);
  mode->AddScore(human, 15);
  Expect(Label("+25"));
  mode->AddScore(8, 40);
  Expect(Label("+25"));  // a bot's points are not the player's
  RunFor(2.5);
  ExpectAbsent(Label("+25"));
}

TEST_F(RaceFromTheCityTest, InADriftRaceEachSlideScoresByItsLengthAndInAPlainRaceNothing) {
  EnterTrack("Racing_SunnyHills");
  StartRace();
  RunUntil([&] { return mode->gameState == RacingGameMode::GameState::Running; }, 5);
  const net::PlayerId human = *net::Network::playerId;
  const Ref<VehicleController> car = LocalCar();
  const auto bot = std::ranges::find_if(
      mode->vehicles, [&](const Ref<VehicleController>& each) { return each->owner != human; });
  ASSERT_NE(bot, mode->vehicles.end());
  // The same call is made before and after the switch to a drift race, so the mode is the only
  // reason why one slide scores and the other doesn't.
  mode->DriftEnded(*car, 1.5f);
  EXPECT_EQ(mode->Match().FindPlayer(human)->score, 0) << "a plain race";

  mode->gameModeType = GameModeType::Drifting;
  mode->scoreType = ScoreType::Points;
  // Slides score 100 points a second in whole points: 1.234 gives 123, 0.004 gives 0 and 0.5 gives
  // 50, 173 together. The message shows the running total and not the last slide.
  mode->DriftEnded(*car, 1.234f);
  mode->DriftEnded(*car, 0.004f);  // too short to count
  mode->DriftEnded(*car, 0.5f);
  EXPECT_EQ(mode->Match().FindPlayer(human)->score, 173);
  Expect(Label("Drift points: 173"));
  mode->DriftEnded(**bot, 1);
  EXPECT_EQ(mode->Match().FindPlayer((*bot)->owner)->score, 100);
  Expect(Label("Drift points: 173"));  // a bot's points are not the player's
  RunFor(3.5);
  ExpectAbsent(Label("Drift points: *"));
}

TEST_F(RaceFromTheCityTest, AFasterTimeThatArrivesLaterTakesThePlaceAhead) {
  EnterTrack("Racing_SunnyHills");
  StartRace();
  const MatchInfo::Player local = mode->Match().LocalPlayer();
  const MatchInfo::Player other = mode->Match().FindPlayer(8);
  // Ahead on the road, so that only the result says who won.
  local->currentLap = 3;
  // The ranking is brought up to date as the race runs, so the new lap needs a moment before the
  // local player counts as first.
  RunFor(0.2f);
  ASSERT_EQ(mode->Match().GetPlayerPosition(local->playerId), 1);
  ASSERT_TRUE(PlayerProfile::IsLocalLoaded());
  const int completed = PlayerProfile::local().matchesCompleted;
  const int won = PlayerProfile::local().matchesWon;
  // The local player finishes while no faster time is known and so stands first for a moment. The
  // 68.5 that comes next is the better time and has to push that result down to second. The 60
  // must change nothing, as a player's first finish is the one that counts.
  mode->PlayerFinishedRace(local, 70);
  mode->PlayerFinishedRace(other, 68.5f);
  mode->PlayerFinishedRace(other, 60);  // once only
  RunFor(0.1f);
  // The banner follows the place.
  Expect(Label("You finished 2nd"));
  ASSERT_EQ(mode->raceResults.size(), 2u);
  EXPECT_EQ(mode->raceResults[0].playerId, 8);
  EXPECT_EQ(mode->raceResults[1].playerId, local->playerId);
  EXPECT_EQ(mode->raceResults[1].position, 2);
  EXPECT_EQ(mode->raceResults[1].positionTrophyCount, 44);
  EXPECT_FLOAT_EQ(other->finishTime, 68.5f);

  // The profile is compared only after the session has ended, because the place can still change
  // until then. A win counted at the local finish would show here as one too many.
  RunUntil([&] { return !mode->sessionActive; }, 3);
  EXPECT_EQ(PlayerProfile::local().matchesCompleted, completed + 1);
  EXPECT_EQ(PlayerProfile::local().matchesWon, won) << "second behind a faster time is no win";
}

TEST_F(RaceFromTheCityTest, OfflineTheGridWaitsForTheTapHoweverLongTheLinkIsUp) {
  EnterTrack("Racing_SunnyHills");
  // Without a link the wait below would prove nothing, so the connection is made certain first.
  // The wait then goes 5 seconds past the time after which matchmaking gives up, and neither a
  // countdown nor a bot may have come of it.
  ASSERT_EQ(net::Network::ConnectionStatus(), net::NetworkConnectionStatus::Connected);
  RunFor(mode->matchmakeTimeout + 5);
  EXPECT_EQ(mode->gameState, RacingGameMode::GameState::WaitingForPlayers);
  EXPECT_EQ(mode->Match().BotPlayerCount(), 0);
  StartRace();
  EXPECT_EQ(mode->gameState, RacingGameMode::GameState::Countdown);
  EXPECT_EQ(mode->Match().BotPlayerCount(), 7);
}

// Only a race's ranking keeps a car's place on the road up to date, so a time attack and a drift
// race read it when a car has to be put back.
TEST_F(RaceFromTheCityTest, InATimeAttackAStuckCarIsPutBackWhereItIsNotAtTheLine) {
  EnterTrack("Racing_SunnyHills");
  StartRace();
  RunUntil([&] { return mode->gameState == RacingGameMode::GameState::Running; }, 5);
  HoldScreen();
  // The drive puts some distance between the car and the line. Close to the line, a car put back
  // there by mistake would still pass the check below.
  RunFor(10);
  ReleaseScreen();
  mode->gameModeType = GameModeType::TimeAttack;
  const Ref<VehicleController> car = LocalCar();
  // Where a time attack leaves it: at the line, since the lap began.
  mode->Match().LocalPlayer()->trackPosition = 0;
  const Vec3 before = car->body->Position();
  car->ResetVehicle();
  const Vec3 after = car->body->Position();
  // Only x and z are compared, since a car that is put back may be set down at another height.
  EXPECT_LT(glm::distance(Vec2(after.x, after.z), Vec2(before.x, before.z)), 15);
}

// A player back from an online race is no longer counted in its session, so that a match server
// whose players have all gone home quits.
TEST_F(RaceFromTheCityTest, LeavingAnOnlineRaceLeavesItsSession) {
  const std::string track = "Racing_SunnyHills";
  const Ref<LevelLoader> loader = FindComponent<LevelLoader>();
  loader->StartRace({.race = {.track = track, .trackName = track}});
  // The session has to be joined before the race is left, or there would be nothing to leave and
  // the last check would pass by itself.
  RunUntil([] { return net::Network::IsConnectedToSession(); }, 20);
  ASSERT_TRUE(RacingGameMode::Instance);
  loader->GotoMainMenu();
  RunFrames(2);
  EXPECT_FALSE(RacingGameMode::Instance);
  EXPECT_FALSE(net::Network::IsConnectedToSession());
}

// Before the finish the button asks first; over the line it leaves at once, the race being run.
TEST_F(RaceFromTheCityTest, OnlineTheExitButtonCountsALeaverOnlyBeforeTheFinish) {
  const std::string track = "Racing_SunnyHills";
  // The count is read once, before both rounds. The first round leaves before the finish and adds
  // one; the second leaves after it and adds nothing, so the total is one more after each round.
  const int left = PlayerProfile::local().matchesLeft;
  for (const bool finish : {false, true}) {
    FindComponent<LevelLoader>()->StartRace({.race = {.track = track, .trackName = track}});
    RunUntil([] { return net::Network::IsConnectedToSession() && RacingGameMode::Instance; }, 20);
    mode = RacingGameMode::Instance;
    if (finish) mode->PlayerFinishedRace(mode->Match().LocalPlayer(), 70);
    mode->AskToQuitRace();
    RunFrames(2);
    const Ref<UIPopup> question = UIController::instance->FindPopup(PopupType::YesNo);
    // The question appears only in the round without a finish. The first button answers yes; in
    // the other round the race goes away without any answer.
    EXPECT_EQ(bool(question), !finish);
    if (question) {
      EXPECT_TRUE(RacingGameMode::Instance) << "nothing is left before the answer";
      question->button1->Click();
    }
    RunUntil([] { return !RacingGameMode::Instance && !Flow().IsLoadingLevel(); }, 20);
    EXPECT_EQ(PlayerProfile::local().matchesLeft, left + 1) << finish;
  }
}

// A second online race starts with the id of the first, which the new session may have given to
// someone else: what was spawned under it is dropped when the session is joined.
TEST_F(RaceFromTheCityTest, ASecondOnlineRaceKeepsNothingOfTheFirstSessionsId) {
  const std::string track = "Racing_SunnyHills";
  const Ref<LevelLoader> loader = FindComponent<LevelLoader>();
  loader->StartRace({.race = {.track = track, .trackName = track}});
  RunUntil([] { return net::Network::IsConnectedToSession(); }, 20);
  // The id and the session key are copied while the first race is still up. Going back to the menu
  // destroys the mode that gives the key.
  const net::PlayerId stale = *net::Network::playerId;
  const std::string key = RacingGameMode::Instance->GetSessionKey();
  loader->GotoMainMenu();
  RunUntil([] { return !Flow().IsLoadingLevel(); }, 10);

  // Joining under the same key puts the other peer into the session that the second race will look
  // for. As it gets there first, it is given the id that we had before.
  const test::TestPeer& other = test::JoinAsPeer({.filter = key,
                                                  .minPlayers = 1,
                                                  .maxPlayers = 4,
                                                  .joinWindow = 60,
                                                  .gameMode = "2",
                                                  .level = track});
  RunUntil([&] { return other.playerId != 0; }, 5);
  // The rest depends on this clash of ids, so the test stops here if the other peer was given a
  // different one.
  ASSERT_EQ(other.playerId, stale);
  loader->StartRace({.race = {.track = track, .trackName = track}});
  RunUntil([] { return net::Network::IsConnectedToSession() && RacingGameMode::Instance; }, 20);
  RunFrames(5);
  mode = RacingGameMode::Instance;
  ASSERT_NE(*net::Network::playerId, stale);
  ASSERT_TRUE(LocalCar());
  EXPECT_EQ(LocalCar()->owner, *net::Network::playerId);
  // The other peer has joined but spawned no car, so one vehicle and one human are right. A second
  // of either would be what we spawned under the old id before the session was joined.
  EXPECT_EQ(mode->vehicles.size(), 1u);
  EXPECT_EQ(mode->Match().HumanPlayerCount(), 1);
  EXPECT_FALSE(mode->Match().FindPlayer(stale));
  EXPECT_TRUE(net::Network::Scene()->Players().contains(stale)) << "the member who has it now";
  EXPECT_FALSE(net::Network::IsFirstPlayer(*net::Network::playerId));
}

TEST_F(RaceFromTheCityTest, ALinkThatComesBackMidRaceLeavesThePlayersRecordAlone) {
  EnterTrack("Racing_SunnyHills");
  StartRace();
  RunUntil([&] { return mode->gameState == RacingGameMode::GameState::Running; }, 5);
  HoldScreen();
  // Lap 1 sets the record apart from a new one, which would start again before the line. The
  // pointer is compared as well, so an equal copy doesn't pass.
  RunUntil([&] { return mode->Match().LocalPlayer()->currentLap == 1; }, 10);
  const MatchInfo::Player record = mode->Match().LocalPlayer();

  net::ServerAPI& link = *net::ServerAPI::Instance;
  link.SetServerLinkConnectionStatus(net::NetworkConnectionStatus::NotConnected);
  RunFrames(2);
  link.SetServerLinkConnectionStatus(net::NetworkConnectionStatus::Connected);
  RunFrames(2);
  ReleaseScreen();
  EXPECT_EQ(mode->Match().LocalPlayer().get(), record.get());
  EXPECT_EQ(record->currentLap, 1);
  // A link that comes back could enter the player a second time, so the record must stand in the
  // ranking just once.
  EXPECT_EQ(std::ranges::count(mode->sortedPlayersByRacePosition, record), 1);
}

TEST_F(RaceFromTheCityTest, InADebugBuildThePanelSwitchesTheSteeringAndReloadsTheRaceForTheBots) {
  platform::Settings::Get().SetDebug(true);
  EnterTrack("Racing_SunnyHills");
  // The button's label is the scheme in force and a tap moves on to the next, so each label tapped
  // here also confirms the tap before it.
  Tap(Label("AccelerateOnly"));
  Tap(Label("FreeStick"));
  Expect(Label("LeftRight"));

  Tap(Label("Arenas: no bots"));
  LetPopupsSettle();
  Tap(Label("Arenas: bots"));
  const Ref<RacingGameMode> first = mode;
  // The reference to the old mode turns empty when that mode is destroyed, which tells the
  // reloaded race from the one before it. The fixture's own mode is empty by then too and has to
  // be set again.
  RunUntil([&] { return !first && RacingGameMode::Instance && LocalCar(); }, 10);
  ClearTheScreen();
  mode = RacingGameMode::Instance;
  EXPECT_EQ(platform::Preferences::Get().GetInt("bots", 0), 1);
  EXPECT_EQ(mode->gameState, RacingGameMode::GameState::WaitingForPlayers);
  Expect(Label("Arenas: bots"));
  Expect(Label("LeftRight"));
  StartRace();
  EXPECT_EQ(mode->Match().BotPlayerCount(), 7);
  platform::Settings::Get().SetDebug(false);
}

TEST_F(RaceFromTheCityTest, InADebugBuildTheSteeringStripSteersAndTheSchemesComeRoundAgain) {
  using Driver = PlayerVehicleController;
  platform::Settings::Get().SetDebug(true);
  EnterTrack("Racing_SunnyHills");
  StartRace();
  RunUntil([&] { return mode->gameState == RacingGameMode::GameState::Running; }, 5);
  const Ref<Driver> driver = LocalCar()->GetComponent<Driver>();
  ExpectAbsent("Debug/Strip");
  Tap(Label("AccelerateOnly"));
  Tap(Label("FreeStick"));
  Tap(Label("LeftRight"));
  Expect(Label("SteeringStrip"));
  Expect("Debug/Strip");

  // A finger near either end of the strip steers that way; near the middle auto steer has it. The
  // strip lies along the bottom of the screen, where the input counts upwards from.
  const struct {
    float x;
    std::uint8_t steering;
  } kFingers[] = {{60, Driver::ControlSteerLeft}, {660, Driver::ControlSteerRight}, {380, 0}};
  // Any finger on the strip holds the throttle, and where it lies adds the steering: 60 adds left,
  // 660 adds right and 380 adds nothing. It is lifted between rounds so that each press starts
  // afresh.
  for (const auto& finger : kFingers) {
    engine::Input::Get().Push(engine::PointerPressed{{finger.x, 60}});
    RunFrames(2);
    EXPECT_EQ(driver->Controls(), Driver::ControlThrottle | finger.steering) << finger.x;
    engine::Input::Get().Push(engine::PointerReleased{{finger.x, 60}});
    RunFrames(2);
  }
  // With no finger down the car brakes, so lifting the last one must leave neither throttle nor
  // steering behind.
  EXPECT_EQ(driver->Controls(), Driver::ControlBrake);

  // Round again to the scheme that a player starts with.
  Tap(Label("SteeringStrip"));
  Expect(Label("AccelerateOnly"));
  ExpectAbsent("Debug/Strip");
  platform::Settings::Get().SetDebug(false);
}

TEST_F(RaceFromTheCityTest, AMatchServerQuitsOnceEveryRecordHasFinishedWhoeverSentIt) {
  EnterTrack("Racing_SunnyHills");
  StartRace();
  // The list is copied before any finish, so the loop doesn't depend on how the match orders its
  // records as the results come in.
  const std::vector<MatchInfo::Player> players = mode->Match().Players();
  ASSERT_EQ(players.size(), 8u);
  platform::DeviceInfo::Get().isBatchMode = true;
  // Finishes heard of from other peers carry no lap.
  float time = 60;
  // All but the last player finish here, at 60 to 66 seconds, and the server has to stay up. The
  // last one follows at 67 and has to make it quit.
  for (size_t i = 0; i + 1 < players.size(); ++i) mode->PlayerFinishedRace(players[i], time++);
  const bool quitEarly = WantsToQuit();
  mode->PlayerFinishedRace(players.back(), time);
  const bool quit = WantsToQuit();
  // Both answers are kept in variables, so that batch mode is off again before anything is
  // checked.
  platform::DeviceInfo::Get().isBatchMode = false;
  EXPECT_FALSE(quitEarly);
  EXPECT_TRUE(quit);
}

// Online, the one who leaves keeps a record that stands still; the bots race those who stay.
TEST_F(RaceFromTheCityTest, AHumanWhoLeavesMidRaceKeepsTheRecordButHoldsNoBotBack) {
  const net::PlayerId leaverId = 5;
  const MatchInfo::Player left = RaceWithAHumanOfAnotherPeerBehind(leaverId, "Leaver", 15);
  ASSERT_TRUE(left);
  const MatchInfo::Player local = mode->Match().LocalPlayer();

  net::Network::Scene()->PlayerDisconnected(leaverId);
  RunFor(5);
  // The record has to be the very same object and not one made anew. The helper has already shown
  // that this human held the bots back, so the next check proves a change: the local player is now
  // the last human who counts.
  EXPECT_EQ(mode->Match().FindPlayer(leaverId), left);
  EXPECT_EQ(MatchContext::CurrentRace()->lastHumanPosition, local->racePosition);
}

// A time attack's peers send one another their best laps alone, so a human driven elsewhere never
// moves here: the bots race the humans whose laps this peer follows, and a match server, which
// drives none, leaves their speed alone.
TEST_F(RaceFromTheCityTest, InATimeAttackAHumanWhoseLapsNeverArriveHoldsNoBotBack) {
  const net::PlayerId remoteId = 5;
  // In a plain race, the human behind holds the bots back.
  ASSERT_TRUE(RaceWithAHumanOfAnotherPeerBehind(remoteId, "Elsewhere", 10));
  const MatchInfo::Player local = mode->Match().LocalPlayer();

  // No frame runs between the switch and the check, so the last human's position has to be worked
  // out from the present mode whenever it is asked for.
  mode->gameModeType = GameModeType::TimeAttack;
  EXPECT_EQ(MatchContext::CurrentRace()->lastHumanPosition, local->racePosition);
  // Bot 8 is driven here, so its progress is known; the remote human's laps never arrive, so
  // theirs isn't. The distinction is who drives the car, not whether it is a bot.
  EXPECT_FALSE(MatchContext::EntrantOf(remoteId).progressKnown);
  EXPECT_TRUE(MatchContext::EntrantOf(8).progressKnown);

  // The match server drives its bots and no human.
  net::Network::RemoveLocalBot(8);
  // Turning the local record into a bot leaves no human whose laps are followed. The position must
  // then be empty and not zero, since a zero would hold the bots back to the line. The record is
  // turned back at the end.
  mode->Match().LocalPlayer()->controller = MatchPlayerInfo::ControllerType::Bot;
  EXPECT_FALSE(MatchContext::CurrentRace()->lastHumanPosition);
  EXPECT_FALSE(MatchContext::EntrantOf(8).progressKnown) << "no longer driven here";
  mode->Match().LocalPlayer()->controller = MatchPlayerInfo::ControllerType::Player;
}

// These are plain sums that need no running game. A place outside the field, such as 10th of 8 or
// 1st of none, earns nothing.
TEST(RacingGameModeRulesTest, TrophiesAndColours) {
  EXPECT_EQ(GameModeBase::PositionTrophies(1, 0), 0);
  EXPECT_EQ(GameModeBase::PositionTrophies(10, 8), 0);
  EXPECT_EQ(GameModeBase::PositionTrophies(3, 100), 50);
  EXPECT_EQ(GameModeBase::PositionTrophies(2, 2), 25);
  EXPECT_EQ(GameModeBase::PositionTrophies(4, 4), 14);
  // The bonus is 125 less twice the difference, rounded up and never below zero: 0.3 gives 124.4
  // and so 125, -0.3 gives 125.6 and so 126, and 80 would give -35 and so gives 0.
  for (const auto& [diff, bonus] : std::vector<std::pair<float, int>>{
           {0, 125}, {0.3f, 125}, {-0.3f, 126}, {-62.5f, 250}, {62.5f, 0}, {80, 0}}) {
    EXPECT_EQ(RacingGameMode::BonusTrophies(diff), bonus) << diff;
  }
  // The colours aren't cut off at 1, and alpha is scaled along with the rest: for player 1, red is
  // 0.6 of alpha and green 0.4. They are compared with a tolerance because the expected figures
  // are rounded to four places.
  const Color first = RacingGameMode::GetPlayerColor(1, 4);
  EXPECT_NEAR(first.r, 1.0091f, 1e-3f);
  EXPECT_NEAR(first.g, 0.6727f, 1e-3f);
  EXPECT_NEAR(first.b, 0.2018f, 1e-3f);
  EXPECT_NEAR(first.a, 1.6818f, 1e-3f);
  const Color eighth = RacingGameMode::GetPlayerColor(8, 4);
  EXPECT_NEAR(eighth.r, 1.0091f, 1e-3f);
  EXPECT_NEAR(eighth.g, 0.2018f, 1e-3f);
}

}  // namespace
}  // namespace game
