#include <gmock/gmock.h>

#include "engine/content/load.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_theme.h"
#include "modes/abilities/ability.h"
#include "modes/effects/shield_effect.h"
#include "modes/effects/stun_effect.h"
#include "modes/health/destroyable_object.h"
#include "modes/hero/hero.h"
#include "modes/match/match_player_info.h"
#include "modes/projectiles/missile.h"
#include "modes/tag/tag_drop_zone.h"
#include "modes/tag/tag_game_mode.h"
#include "modes/tag/tag_indicator.h"
#include "modes/tag/vehicle_tag.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "online/floaters/floater.h"
#include "online/floaters/floater_renderer.h"
#include "online/floaters/floater_text.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/game_test.h"
#include "support/interface_check.h"
#include "support/snapshot.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;

/// The event's crown-tag match, entered from the online menu, alone in its session.
class CrownTagTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Play("include parts/into_crown_tag.play");
    mode = TagGameMode::Instance;
    ASSERT_TRUE(mode);
  }

  static std::vector<Ref<VehicleTag>> Crowns() {
    std::vector<Ref<VehicleTag>> crowns;
    for (const Ref<VehicleTag>& crown : engine::FindComponents<VehicleTag>()) {
      if (!crown->IsHandedOver()) crowns.push_back(crown);
    }
    return crowns;
  }
  static Ref<VehicleTag> FreeCrown() {
    for (const Ref<VehicleTag>& crown : Crowns()) {
      if (!crown->IsCarried()) return crown;
    }
    return nullptr;
  }
  static Ref<SceneObject> Car(net::PlayerId player) {
    return net::Network::Scene()->Players().at(player);
  }
  static net::PlayerId Local() { return *net::Network::playerId; }
  static engine::Collider& BodyCollider(net::PlayerId player) {
    return *Car(player)->GetComponent<VehicleController>()->body->GetComponent<engine::Collider>();
  }
  int Score(net::PlayerId player) const { return mode->Match().FindPlayer(player)->score; }

  /// Keeps the bots away, which would otherwise steal the crown as they please.
  void NoBots() { mode->botJoinTimer = 1e9f; }
  /// One bot, parked in a far corner, where it rams nobody of itself.
  net::PlayerId ParkedBot() {
    mode->SpawnBot(0);
    const net::PlayerId bot = net::Network::LocalBotPlayers().front();
    const Ref<RigidBody> body = Car(bot)->GetComponent<VehicleController>()->body;
    body->SetKinematic(true);
    body->SetPosition({-40, 0.5f, -44});
    return bot;
  }

  /// Drives the local car into the free crown once its countdown is over.
  void TakeFreeCrown(net::PlayerId player) {
    Play("wait 10.5");
    const Ref<VehicleTag> crown = FreeCrown();
    ASSERT_TRUE(crown);
    crown->HandleCollisionWithCollider(BodyCollider(player));
    RunFrames(3);
    ASSERT_TRUE(VehicleTag::CrownOf(*Car(player)));
  }

  Ref<VehicleController> BotAhead(net::PlayerId bot, float ahead, float right);

  Ref<TagGameMode> mode;
};

TEST_F(CrownTagTest, ALonePlayerGetsACrownTenSecondsOnAndTwoBotsTenSecondsApart) {
  ASSERT_EQ(Crowns().size(), 1u);
  const Ref<VehicleTag> crown = FreeCrown();
  EXPECT_GT(crown->disableTimer, 8);
  crown->HandleCollisionWithCollider(BodyCollider(Local()));
  RunFrames(2);
  EXPECT_FALSE(VehicleTag::CrownOf(*Car(Local()))) << "not while it counts down";
  EXPECT_EQ(mode->Match().BotPlayerCount(), 0);

  Play("wait 9.5");
  EXPECT_EQ(mode->Match().BotPlayerCount(), 1);
  Play("wait 10");
  EXPECT_EQ(mode->Match().BotPlayerCount(), 2);
  Play("wait 12");
  EXPECT_EQ(mode->Match().BotPlayerCount(), 2) << "no third";
}

TEST_F(CrownTagTest, TheCarrierIsSlowerEarnsTwiceASecondAndKeepsItWhileShielded) {
  NoBots();
  const Ref<VehicleController> car = Car(Local())->GetComponent<VehicleController>();
  TakeFreeCrown(Local());
  EXPECT_EQ(std::string(mode->infoMessageText->GetText()), "Reach the goal")
      << "the taken crown counts down no more";
  const Ref<VehicleTag> carried = VehicleTag::CrownOf(*Car(Local()));
  const float slowed = car->maxSpeed.Value();
  car->maxSpeed.RemoveModifier(carried->speedMul);
  EXPECT_FLOAT_EQ(slowed, car->maxSpeed.Value() * 0.7f);
  car->maxSpeed.AddModifier(carried->speedMul);
  EXPECT_EQ(Crowns().size(), 1u) << "the free crown went";
  const int afterCapture = Score(Local());
  EXPECT_GE(afterCapture, mode->scoreForCapture);
  Play("wait 1.01");
  EXPECT_EQ(Score(Local()) - afterCapture, 2 * (mode->scorePerSecond / 2));

  const net::PlayerId bot = ParkedBot();
  ASSERT_TRUE(car->body->Object().GetComponent<ShieldEffect>());
  carried->HandleCollisionWithCollider(BodyCollider(bot));
  RunFrames(2);
  EXPECT_TRUE(VehicleTag::CrownOf(*Car(Local()))) << "a shielded carrier keeps it";

  Play("wait 3");
  ASSERT_FALSE(car->body->Object().GetComponent<ShieldEffect>());
  const Ref<RigidBody> botBody = Car(bot)->GetComponent<VehicleController>()->body;
  botBody->Object().AddComponent<StunEffect>()->ApplyStun(2);
  RunFrames(1);
  carried->HandleCollisionWithCollider(BodyCollider(bot));
  RunFrames(2);
  EXPECT_TRUE(VehicleTag::CrownOf(*Car(Local()))) << "a stunned rammer takes nothing";

  Play("wait 2.5");
  carried->HandleCollisionWithCollider(BodyCollider(bot));
  carried->HandleCollisionWithCollider(BodyCollider(bot));
  RunFrames(3);
  EXPECT_FALSE(VehicleTag::CrownOf(*Car(Local())));
  EXPECT_TRUE(VehicleTag::CrownOf(*Car(bot)));
  EXPECT_EQ(Crowns().size(), 1u) << "two rams in one frame make one crown";
}

TEST_F(CrownTagTest, ADeliveryPaysAndBringsANewCrownWithItsCountdown) {
  NoBots();
  TakeFreeCrown(Local());
  const int before = Score(Local());
  const Ref<TagDropZone> zone = engine::FindComponent<TagDropZone>();
  zone->Deliver(BodyCollider(Local()));
  RunFrames(3);
  EXPECT_FALSE(VehicleTag::CrownOf(*Car(Local())));
  EXPECT_GE(Score(Local()) - before, mode->scoreForDrop);
  ASSERT_EQ(Crowns().size(), 1u);
  EXPECT_GT(FreeCrown()->disableTimer, 9);
  Play("wait 1.2");
  EXPECT_EQ(std::string(mode->infoMessageText->GetText()), "9");
  EXPECT_TRUE(engine::FindObject("CrownCountdown")) << "the number says what it counts";

  // Only a fresh delivery is written; the full update for a late joiner carries none.
  net::NetworkWriter fresh;
  zone->networkBitsDirty = 1;
  zone->Serialize(fresh);
  EXPECT_EQ(fresh.Data(), (engine::Bytes{Local()}));
  net::NetworkWriter replay;
  zone->networkBitsDirty = 0;
  zone->Serialize(replay);
  EXPECT_EQ(replay.Data(), (engine::Bytes{0}));
}

TEST_F(CrownTagTest, ACarrierThatFallsIntoThePondComesBackAndTheCrownWithItsCountdown) {
  NoBots();
  TakeFreeCrown(Local());
  mode->DestroyLocalPlayer(Local(), engine::kUp, nullptr, false);
  RunFrames(2);
  EXPECT_FALSE(net::Network::Scene()->LocalPlayer());
  ASSERT_EQ(Crowns().size(), 1u);
  EXPECT_FALSE(Crowns().front()->IsCarried());
  EXPECT_GT(Crowns().front()->disableTimer, 9);
  Play("wait 2.2");
  EXPECT_TRUE(net::Network::Scene()->LocalPlayer()) << "respawned whatever the caller asked";
}

TEST_F(CrownTagTest, ACarHeldAgainstTheWallIsToldToSteerAway) {
  NoBots();
  // Straight on from its spawn point across the plaza and into its wall.
  const auto told = [&] {
    return mode->infoMessageText->Object().IsActive() &&
           std::string(mode->infoMessageText->GetText()) == "Steer left or right to get away";
  };
  // Once the first crown is out, so that its own lines leave the info line to the hint.
  Play("wait 11");
  engine::Input::Get().Push(engine::KeyPressed{engine::Key::Up});
  RunFor(3);
  EXPECT_FALSE(told()) << "not while it drives";
  RunUntil(told, 20);
  // Once in, it reads whole for as long as the car stays stuck: it never fades and comes again.
  RunFor(0.4);
  const engine::Text& line = *mode->infoMessageText;
  float faintest = 1;
  for (int frame = 0; frame < engine::RoundToInt(9 / Time::kFrame); ++frame) {
    RunFrames(1);
    ASSERT_TRUE(told()) << "gone after " << frame << " frames";
    faintest = std::min(faintest, line.color.a);
  }
  EXPECT_EQ(faintest, 1);
  // Away from the wall, it leaves once and stays away.
  engine::Input::Get().Push(engine::KeyReleased{engine::Key::Up});
  engine::Input::Get().Push(engine::KeyPressed{engine::Key::Left});
  RunUntil([&] { return !line.Object().IsActive(); }, 5);
  engine::Input::Get().Push(engine::KeyReleased{engine::Key::Left});
  RunFor(3);
  EXPECT_FALSE(told());
}

TEST_F(CrownTagTest, TheWallHintGoesWithACarThatIsOut) {
  NoBots();
  const auto told = [&] {
    return mode->infoMessageText->Object().IsActive() && mode->infoMessageText->color.a > 0 &&
           std::string(mode->infoMessageText->GetText()) == "Steer left or right to get away";
  };
  Play("wait 11");
  engine::Input::Get().Push(engine::KeyPressed{engine::Key::Up});
  RunUntil(told, 25);
  ASSERT_TRUE(told());
  mode->DestroyLocalPlayer(Local(), engine::kUp, nullptr, false);
  RunFrames(2);
  EXPECT_FALSE(told()) << "no hint to steer a car that is gone";
  engine::Input::Get().Push(engine::KeyReleased{engine::Key::Up});
}

// Along either wall towards the pond's corner, a car is stopped short of it or swallowed by the
// pond, never let into a lane behind the water too narrow to turn in.
TEST_F(CrownTagTest, NoCarIsCaughtBehindThePondAlongEitherWall) {
  NoBots();
  Play("wait 11");
  struct Approach {
    const char* wall;
    engine::Vec3 start;
    float yaw;
  };
  for (const Approach& approach :
       {Approach{"north", {-20, 0.5f, 48.8f}, -90}, Approach{"west", {-48.8f, 0.5f, 18}, 0}}) {
    SCOPED_TRACE(approach.wall);
    const Ref<RigidBody> body = Car(Local())->GetComponent<VehicleController>()->body;
    body->SetPosition(approach.start);
    body->SetRotation(engine::FromEuler({0, approach.yaw, 0}));
    body->SetVelocity({});
    body->SetAngularVelocity({});
    engine::Input::Get().Push(engine::KeyPressed{engine::Key::Up});
    bool caught = false;
    for (int frame = 0; frame < engine::RoundToInt(6 / Time::kFrame); ++frame) {
      RunFrames(1);
      const Ref<SceneObject> car = net::Network::Scene()->LocalPlayer();
      if (!car) break;
      const Vec3 at = car->GetComponent<VehicleController>()->body->Position();
      caught = caught || (at.x < -44 && at.z > 44);
    }
    engine::Input::Get().Push(engine::KeyReleased{engine::Key::Up});
    EXPECT_FALSE(caught);
    Play("wait 2.5");
    ASSERT_TRUE(net::Network::Scene()->LocalPlayer());
  }
}

// A player comes into the match on a spawn point that no car stands on.
TEST_F(CrownTagTest, ACarComesInOnASpawnPointThatNoOtherCarStandsOn) {
  NoBots();
  const std::vector<Ref<SceneObject>> points = engine::FindObjectsWithTag("Respawn");
  ASSERT_GT(points.size(), 2u);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    mode->SpawnBot(static_cast<int>(i));
    const Ref<RigidBody> body =
        Car(net::Network::LocalBotPlayers().back())->GetComponent<VehicleController>()->body;
    body->SetKinematic(true);
    body->SetPosition(points[i]->Position() + engine::Vec3{0, 0.5f, 0});
  }
  RunFrames(2);
  for (int draw = 0; draw < 12; ++draw) {
    engine::Vec3 position;
    engine::Quat rotation;
    mode->GetStartSpawnPoint(position, rotation);
    ASSERT_EQ(position, points.back()->Position()) << "draw " << draw;
  }
}

// One who joins others waits for their cars before coming in, at most two seconds.
TEST_F(CrownTagTest, AJoiningPlayerComesInOnceTheOthersCarsAreThere) {
  NoBots();
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  const net::PlayerId other = Local() + 1;
  const auto joins = [&] {
    const Ref<SceneObject> ours = Car(Local());
    scene->SetPlayerObject(Local(), {});
    ours->Destroy();
    scene->SetPlayerObject(other, {});
    mode->startWait = 2;
    RunFrames(2);
  };
  joins();
  Play("wait 1.5");
  EXPECT_FALSE(scene->LocalPlayer()) << "waits";
  Play("wait 0.6");
  ASSERT_TRUE(scene->LocalPlayer()) << "comes in all the same";

  // A car that arrives lets it in at once, and not on that car's spot.
  joins();
  mode->SpawnBot(0);
  const Ref<SceneObject> theirs = Car(net::Network::LocalBotPlayers().back());
  scene->SetPlayerObject(other, theirs);
  RunFrames(2);
  ASSERT_TRUE(scene->LocalPlayer());
  EXPECT_GT(glm::distance(scene->LocalPlayer()->Position(), theirs->Position()), 6);
}

// A long name's line stays on the screen even at the height of the punch it comes in with.
TEST_F(CrownTagTest, ALongStolenCrownLineStaysOnTheScreenThroughItsPunch) {
  NoBots();
  mode->ShowMessage("Lola Lightning stole the crown!");
  RunFrames(1);
  const engine::Rect ink = test::TextInk(mode->messageText->Object());
  const engine::Rect punched = engine::Rect::Around(ink.Center(), ink.Size() * 1.1f);
  const float width = engine::Camera::Main()->ScreenSize().x;
  EXPECT_GE(punched.min.x, 0);
  EXPECT_LE(punched.max.x, width);
}

TEST_F(CrownTagTest, ACrownOnTheBotOfAPlayerWhoLeavesComesBackFreeForThoseWhoStay) {
  NoBots();
  constexpr net::PlayerId kLeaver = 9;
  constexpr net::PlayerId kLeaversBot = 60;
  auto human = std::make_shared<MatchPlayerInfo>();
  human->playerId = kLeaver;
  human->controllerPlayerId = kLeaver;
  mode->Match().SetPlayer(human);
  auto bot = std::make_shared<MatchPlayerInfo>();
  bot->playerId = kLeaversBot;
  bot->name = "Stray";
  bot->vehicle = "coupe";
  bot->controller = MatchPlayerInfo::ControllerType::Bot;
  bot->controllerPlayerId = kLeaver;
  // Spawned as the leaver's peer would have, and then driven by it alone.
  net::Network::AddLocalBot(kLeaversBot);
  mode->SpawnPlayer(bot, {-40, 0.5f, -44}, {});
  net::Network::RemoveLocalBot(kLeaversBot);
  Car(kLeaversBot)->GetComponent<VehicleController>()->body->SetKinematic(true);
  TakeFreeCrown(kLeaversBot);

  mode->PlayerLeft(kLeaver, nullptr);
  RunFrames(3);
  EXPECT_FALSE(Car(kLeaversBot));
  ASSERT_EQ(Crowns().size(), 1u);
  EXPECT_FALSE(Crowns().front()->IsCarried());
}

TEST_F(CrownTagTest, ASnowballThatSwallowsTheCarrierKnocksTheCrownOffFreeAndAtOnce) {
  NoBots();
  TakeFreeCrown(Local());
  const net::PlayerId bot = ParkedBot();
  const Ref<VehicleController> carrier = Car(Local())->GetComponent<VehicleController>();
  const Ref<VehicleController> thrower = Car(bot)->GetComponent<VehicleController>();
  const SceneObject& carrierBody = carrier->body->Object();
  thrower->body->SetKinematic(false);
  thrower->body->SetPosition(carrierBody.Position() - carrierBody.Forward() * 12.0f);
  thrower->body->SetRotation(carrierBody.Rotation());
  // It stands where it throws from, rather than chasing the crown into the carrier first.
  Car(bot)->GetComponent<VehicleAI>()->SetEnabled(false);
  thrower->throttle = 0;
  Play("wait 0.5");
  const Ref<Hero> hero = Car(bot)->GetComponent<Hero>();
  hero->SetPowerup(engine::LoadTemplate<Ability>("powerups/snowball"));
  RunFrames(2);
  hero->UsePowerup();
  RunUntil([&] { return !VehicleTag::CrownOf(*Car(Local())); }, 5);
  const Ref<VehicleTag> fallen = FreeCrown();
  ASSERT_TRUE(fallen);
  EXPECT_LE(fallen->disableTimer, 0) << "free at once";
  EXPECT_EQ(Crowns().size(), 1u);
}

/// A bot's car, still, so far ahead of ours and so far to its right.
Ref<VehicleController> CrownTagTest::BotAhead(net::PlayerId bot, float ahead, float right) {
  const SceneObject& ours = Car(Local())->GetComponent<VehicleController>()->body->Object();
  const Ref<VehicleController> car = Car(bot)->GetComponent<VehicleController>();
  Car(bot)->GetComponent<VehicleAI>()->SetEnabled(false);
  car->throttle = 0;
  car->body->SetKinematic(false);
  car->body->SetPosition(ours.Position() + ours.Forward() * ahead + ours.Right() * right +
                         Vec3{0, 0.3f, 0});
  car->body->SetRotation(ours.Rotation());
  return car;
}

TEST_F(CrownTagTest, AHurtCarsHealthBarHangsUnderItsNameAndArmourUnderThat) {
  NoBots();
  const Ref<VehicleController> bot = BotAhead(ParkedBot(), 8, 3);
  Play("wait 1");
  const Ref<DestroyableObject> health = bot->body->GetComponent<DestroyableObject>();
  health->SetArmor(30);
  health->TakeDamage(50);
  Play("wait 0.6");
  const auto shown = [&](std::string_view name) {
    for (const Ref<Floater>& floater : FloaterRenderer::Floaters()) {
      const bool ours = floater->target == bot->bodySyncTransform || floater->target == bot->hull;
      if (ours && floater->Object().Name().starts_with(name)) {
        return floater->Object().Child(0).GetComponent<engine::UiRect>()->ScreenRect();
      }
    }
    ADD_FAILURE() << "no " << name;
    return engine::Rect{};
  };
  const engine::Rect name = shown("NameFloater");
  const engine::Rect bar = shown("HealthBar");
  const engine::Rect armour = shown("ArmorBar");
  // Screen points grow upwards; the name's letters reach half its size under its middle.
  const float letters = name.Center().y - 12;
  EXPECT_LT(bar.max.y, letters) << "the bar runs into the name";
  EXPECT_GT(bar.max.y, letters - 8) << "the bar stands far from the name";
  EXPECT_LT(armour.Center().y, bar.Center().y);
  EXPECT_NEAR(bar.Center().x, name.Center().x, 1);
}

// Aimed by the car's heading, it reaches a car 20 m ahead within its life.
TEST_F(CrownTagTest, AMissileTappedOffHitsTheCarAheadAndThrowsItUp) {
  NoBots();
  const Ref<VehicleController> target = BotAhead(ParkedBot(), 20, 0);
  Play("wait 1");
  Car(Local())->GetComponent<Hero>()->SetPowerup(engine::LoadTemplate<Ability>("powerups/missile"));
  Play("wait 0.5");
  Play("tap ActionSlot/Action");
  RunUntil([] { return bool(engine::FindComponent<Missile>()); }, 1);
  RunUntil([&] { return target->body->Position().y > 5; }, 2);
  EXPECT_GT(target->body->Position().y, 5) << "thrown up into the air";
  EXPECT_FALSE(engine::FindComponent<Missile>()) << "burst on its hit";
}

TEST_F(CrownTagTest, APhasingCarThatPassesThroughTheCarrierTakesTheCrown) {
  NoBots();
  const net::PlayerId carrierId = ParkedBot();
  TakeFreeCrown(carrierId);
  // A bot in the Comet, whose ultimate phases it 25 m ahead, right through the carrier.
  auto record = std::make_shared<MatchPlayerInfo>();
  record->playerId = mode->BotId(1);
  record->name = "Phantom";
  record->vehicle = "coupe";
  record->controller = MatchPlayerInfo::ControllerType::Bot;
  record->controllerPlayerId = Local();
  net::Network::AddLocalBot(record->playerId);
  const Ref<RigidBody> carrierBody = Car(carrierId)->GetComponent<VehicleController>()->body;
  carrierBody->SetPosition({0, 0.5f, -20});
  mode->SpawnPlayer(record, {0, 0.2f, -30}, {});
  Car(record->playerId)->GetComponent<VehicleAI>()->SetEnabled(false);
  Play("wait 0.5");
  const Ref<Hero> phantom = Car(record->playerId)->GetComponent<Hero>();
  ASSERT_TRUE(phantom->HasUltimate());
  phantom->ultimate->cooldownPhase = 1;
  phantom->UseUltimate();
  RunUntil([&] { return bool(VehicleTag::CrownOf(*Car(record->playerId))); }, 3);
  EXPECT_FALSE(VehicleTag::CrownOf(*Car(carrierId)));
  EXPECT_EQ(Crowns().size(), 1u);
}

TEST_F(CrownTagTest, TheUltimateButtonIsDimWhileItChargesAndLightsUpOnceItIsReady) {
  NoBots();
  const Ref<Hero> hero = Car(Local())->GetComponent<Hero>();
  ASSERT_TRUE(hero->HasUltimate());
  hero->ultimate->cooldownPhase = 0.2f;
  RunFrames(2);
  const Ref<engine::Panel> face =
      mode->ultimateButton->GetComponentInChildren<engine::Button>()->GetComponent<engine::Panel>();
  const engine::Color own = engine::UiTheme::Get().buttonColors.at(engine::ButtonStyle::Purple);
  const auto brightness = [](engine::Color color) { return color.r + color.g + color.b; };
  EXPECT_LT(brightness(face->color), brightness(own) * 0.7f) << "dim while it charges";

  hero->ultimate->cooldownPhase = 1;
  Play("wait 0.5");
  EXPECT_NEAR(brightness(face->color), brightness(own), 0.01f) << "its own colour once ready";
  EXPECT_EQ(mode->ultimateButtonImage->fillAmount, 0);
}

TEST_F(CrownTagTest, TheCrownsMarkerStandsOverItAndAtTheMirroredEdgeWhenItIsBehind) {
  NoBots();
  const Ref<TagIndicator> marker = mode->tagIndicator;
  const Ref<engine::Camera> eye = engine::Camera::Main();
  ASSERT_TRUE(marker && eye);
  // Off screen the arrow points the way; this test wants the marker there too.
  marker->showOffScreen = true;
  SceneObject& crown = FreeCrown()->Object();
  const SceneObject& camera = eye->Object();
  const engine::Vec2 screen = eye->ScreenSize();

  crown.SetPosition(camera.Position() + camera.Forward() * 30.0f);
  Play("wait 0.5");
  EXPECT_NEAR(marker->Object().Position().x, screen.x / 2, screen.x / 8) << "over it, in view";

  // Behind the camera and to its right: at the right edge, held inside the screen, and never taken
  // for one in view.
  crown.SetPosition(camera.Position() - camera.Forward() * 10.0f + camera.Right() * 12.0f);
  Play("wait 0.5");
  const engine::Vec3 at = marker->Object().Position();
  const float half = marker->rectTransform->Size().x / 2;
  EXPECT_NEAR(at.x, screen.x - half, 1);
  EXPECT_GE(at.y, 0);
  EXPECT_LE(at.y, screen.y);

  // Once on our roof it is there to see, and the marker would only cover it and our name.
  TakeFreeCrown(Local());
  Play("wait 0.5");
  EXPECT_FALSE(marker->image->IsEnabled());
}

/// Where the letters of a car's name lie on the screen.
engine::Rect NameInk(const std::string& name) {
  for (const Ref<FloaterText>& floater : engine::FindComponents<FloaterText>()) {
    if (floater->text && floater->text->GetText() == name)
      return test::TextInk(floater->text->Object());
  }
  ADD_FAILURE() << "no name " << name;
  return {};
}

// The arrow to a goal close ahead keeps off the player's own name, and the marker over a carrier's
// crown stands over the carrier's, near or far; where they meet all the same, the names are drawn
// over them.
TEST_F(CrownTagTest, TheArrowAndTheCrownsMarkerLeaveTheNamesUnderThemWhole) {
  NoBots();
  const net::PlayerId bot = ParkedBot();
  TakeFreeCrown(Local());
  const SceneObject& ours = Car(Local())->GetComponent<VehicleController>()->body->Object();
  const Ref<SceneObject> goal = engine::FindObjectWithTag("Target");
  const Ref<SceneObject> arrow = engine::FindObject("Pointer");
  ASSERT_TRUE(goal && arrow);
  const std::string ourName = mode->Match().FindPlayer(Local())->name;
  // Just out of reach of the zone's edge, and further.
  for (const float ahead : {9.0f, 11.0f, 14.0f}) {
    for (const float right : {-2.0f, 0.0f, 2.0f}) {
      SCOPED_TRACE(fmt::format("goal {} m ahead, {} m right", ahead, right));
      goal->SetPosition(ours.Position() + ours.Forward() * ahead + ours.Right() * right);
      Play("wait 0.3");
      ASSERT_TRUE(VehicleTag::CrownOf(*Car(Local())));
      EXPECT_FALSE(arrow->GetComponent<engine::UiRect>()->ScreenRect().Overlaps(NameInk(ourName)));
    }
  }

  // The bot takes it off us once our shield is gone.
  goal->SetPosition(ours.Position() + ours.Forward() * 60.0f);
  Play("wait 3");
  VehicleTag::CrownOf(*Car(Local()))->HandleCollisionWithCollider(BodyCollider(bot));
  RunFrames(3);
  ASSERT_TRUE(VehicleTag::CrownOf(*Car(bot)));
  const Ref<TagIndicator> marker = mode->tagIndicator;
  const std::string botName = mode->Match().FindPlayer(bot)->name;
  for (const float ahead : {6.0f, 10.0f, 20.0f}) {
    SCOPED_TRACE(fmt::format("carrier {} m ahead", ahead));
    BotAhead(bot, ahead, -1.2f);
    Play("wait 0.5");
    ASSERT_TRUE(marker->image->IsEnabled());
    EXPECT_FALSE(marker->rectTransform->ScreenRect().Overlaps(NameInk(botName)));
  }
  const Ref<SceneObject> names = engine::FindObject("Floaters");
  EXPECT_GT(names->SiblingIndex(), marker->Object().SiblingIndex());
  EXPECT_GT(names->SiblingIndex(), arrow->SiblingIndex());
}

// Two cars all but side by side bring their names together: each name stands on a plate of its own,
// which covers whatever lies under it, so that the letters of the two never run into each other.
TEST_F(CrownTagTest, TheNamesOfTwoCarsSideBySideLieOnePlateOverTheOther) {
  NoBots();
  mode->SpawnBot(0);
  mode->SpawnBot(1);
  const std::vector<net::PlayerId> bots = net::Network::LocalBotPlayers();
  BotAhead(bots[0], 25, -1.2f);
  BotAhead(bots[1], 30, 1.2f);
  Play("wait 1");
  std::vector<engine::Rect> plates;
  for (const net::PlayerId bot : bots) {
    const std::string name = mode->Match().FindPlayer(bot)->name;
    for (const Ref<FloaterText>& floater : engine::FindComponents<FloaterText>()) {
      if (floater->text->GetText() != name) continue;
      const Ref<engine::Panel> plate = floater->GetComponent<engine::Panel>();
      ASSERT_TRUE(plate) << name;
      EXPECT_GE(plate->color.a, 0.75f) << name;
      const engine::Rect rect = floater->GetComponent<engine::UiRect>()->ScreenRect();
      const engine::Rect ink = test::TextInk(floater->text->Object());
      EXPECT_TRUE(rect.Contains(ink.min) && rect.Contains(ink.max)) << name;
      plates.push_back(rect);
    }
  }
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_TRUE(plates[0].Overlaps(plates[1])) << "the two names meet";
}

// Near a corner of the plaza the map still shows the whole plaza: it never reaches past the
// picture, which ends at the walls, to leave the plaza squeezed into one corner of an empty map.
TEST_F(CrownTagTest, NearACornerTheMinimapStillShowsTheWholePlaza) {
  NoBots();
  // The first frame drawn takes the still picture, and the map follows the car from then on.
  test::Snapshot();
  const Ref<RigidBody> body = Car(Local())->GetComponent<VehicleController>()->body;
  body->SetKinematic(true);
  body->SetPosition({-40, 0.5f, -40});
  Play("wait 0.5");
  const Ref<SceneObject> map = engine::FindObject("Minimap/Map");
  ASSERT_TRUE(map);
  const engine::Rect shown = engine::Interface::Get().ScreenRect(*map);
  const engine::Bitmap picture = test::Snapshot("minimap_corner");
  const float scale = picture.size.x / engine::Camera::Main()->ScreenSize().x;
  const auto seen = [&](engine::Vec2 fraction) {
    const engine::Vec2 point = shown.At(fraction) * scale;
    return picture.At(static_cast<int>(point.x), picture.size.y - static_cast<int>(point.y));
  };
  const engine::Color ground = *engine::Color::FromHex("#2B3768");
  // Where a map that followed the car to the corner would have shown nothing, and its far side.
  for (const engine::Vec2 fraction :
       {engine::Vec2{0.1f, 0.6f}, {0.7f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.9f}, {0.9f, 0.5f}}) {
    SCOPED_TRACE(fmt::format("at {}, {} of the map", fraction.x, fraction.y));
    const engine::Color colour = seen(fraction);
    const float apart = std::max({std::abs(colour.r - ground.r), std::abs(colour.g - ground.g),
                                  std::abs(colour.b - ground.b)});
    EXPECT_GT(apart, 0.15f) << "the plaza, not the map's own ground";
  }
}

TEST_F(CrownTagTest, TimeUpWithTheCrownCarriedIsOvertimeWhichADeliveryEndsTwoSecondsLater) {
  NoBots();
  TakeFreeCrown(Local());
  Play("until \"Overtime!\" 130");
  EXPECT_TRUE(mode->overtime);
  EXPECT_TRUE(mode->sessionActive);
  EXPECT_TRUE(mode->overtimeText->Object().IsActiveInHierarchy());
  mode->SpawnTagObject({}, false);
  RunFrames(2);
  EXPECT_EQ(FreeCrown(), nullptr) << "no new crown in overtime";

  engine::FindComponent<TagDropZone>()->Deliver(BodyCollider(Local()));
  Play("wait 1.5");
  EXPECT_TRUE(mode->sessionActive);
  Play("wait 1");
  EXPECT_FALSE(mode->sessionActive);
  Play("until \"Continue\" 6");
}

// A car that passes behind the standings keeps its name whole over them.
TEST_F(CrownTagTest, ANameThatCrossesTheStandingsReadsOverThem) {
  NoBots();
  RunFrames(3);
  engine::Interface& ui = engine::Interface::Get();
  const std::string player = mode->Match().FindPlayer(Local())->name;
  Ref<FloaterText> name;
  for (const Ref<FloaterText>& floater : engine::FindComponents<FloaterText>()) {
    if (floater->text && floater->text->GetText() == player) name = floater;
  }
  ASSERT_TRUE(name);
  const Ref<SceneObject> standings = engine::FindObject("Standings");
  ASSERT_TRUE(standings);
  const engine::Rect board = ui.ScreenRect(*standings);
  name->screenOffset += board.Center() - ui.ScreenRect(name->Object()).Center();
  RunFrames(2);
  ASSERT_TRUE(ui.ScreenRect(name->Object()).Overlaps(board));

  const std::vector<Ref<engine::Text>> texts = ui.VisibleTexts();
  const auto at = [&](const Ref<engine::Text>& text) {
    return std::ranges::find(texts, text) - texts.begin();
  };
  ASSERT_LT(at(name->text), std::ssize(texts));
  for (const Ref<engine::Text>& text : texts) {
    if (text->Object().IsBelow(*standings)) EXPECT_LT(at(text), at(name->text)) << text->GetText();
  }
}

// The number of the next crown's countdown fades in anew each second; the words under it stand.
TEST_F(CrownTagTest, TheCountdownsWordsStandWhileItsNumberFadesIn) {
  NoBots();
  TakeFreeCrown(Local());
  engine::FindComponent<TagDropZone>()->Deliver(BodyCollider(Local()));
  Play("until \"8\" 3");
  RunFrames(1);
  const Ref<SceneObject> caption = engine::FindObject("CrownCountdown");
  ASSERT_TRUE(caption);
  EXPECT_TRUE(caption->IsActiveInHierarchy());
  EXPECT_LT(mode->infoMessageText->color.a, 1.0f);
  const Ref<engine::Text> words = caption->GetComponent<engine::Text>();
  EXPECT_EQ(words->color.a, 1.0f);
  EXPECT_EQ(words->GetText(), "seconds to the next crown");
  // The words agree with the number down to its last second.
  Play("until \"1\" 8");
  RunFrames(1);
  EXPECT_TRUE(caption->IsActiveInHierarchy());
  EXPECT_EQ(words->GetText(), "second to the next crown");
}

TEST_F(CrownTagTest, ACrownDeliveredAtTheEndCountsDownToNobodyOnceTheMatchIsOver) {
  NoBots();
  TakeFreeCrown(Local());
  Play("until \"00:03\" 130");
  engine::FindComponent<TagDropZone>()->Deliver(BodyCollider(Local()));
  Play("until \"Match Over!\" 6");
  ASSERT_TRUE(FreeCrown());
  EXPECT_GT(FreeCrown()->disableTimer, 3);
  for (int second = 0; second < 3; ++second) {
    Play("wait 1");
    EXPECT_FALSE(mode->infoMessageText->Object().IsActiveInHierarchy())
        << mode->infoMessageText->GetText();
  }
}

TEST_F(CrownTagTest, OvertimeCountsItsLastTenSecondsAndEndsTheMatchAtItsLimit) {
  NoBots();
  TakeFreeCrown(Local());
  Play("until \"Overtime!\" 130");
  Play("wait " + std::to_string(mode->maxOvertimeLength - 8.5));
  EXPECT_TRUE(mode->timerText->Object().IsActiveInHierarchy());
  EXPECT_THAT(mode->timerText->GetText(), testing::MatchesRegex("00:0[0-9]"));
  Play("until \"Match Over!\" 12");
  EXPECT_FALSE(mode->sessionActive);
  EXPECT_TRUE(net::Network::LocalBotPlayers().empty());
  EXPECT_FALSE(net::Network::Scene()->LocalPlayer());
}

}  // namespace
}  // namespace game
