/*
 * Carries out arena commands in a game process and reports its state as JSON. Most commands only
 * set a wish, and each Step works on the wishes that are set until they are met, because the car,
 * the ball or the crown may not exist yet when the command arrives. The work is done by placing
 * physics bodies and giving them a velocity, not by steering. View adds football, crown tag and
 * health entries only while their objects exist, so a reader must expect them to be absent.
 */
#include "support/arena_player.h"

#include <memory>

#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "modes/abilities/ability.h"
#include "modes/football/football.h"
#include "modes/football/football_game_mode.h"
#include "modes/forces/wrecking_ball.h"
#include "modes/health/destroyable_object.h"
#include "modes/hero/hero.h"
#include "modes/loading/level_loader.h"
#include "modes/tag/tag_drop_zone.h"
#include "modes/tag/tag_game_mode.h"
#include "modes/tag/vehicle_tag.h"
#include "net/bodies/network_body.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/collisions/deal_collision_damage.h"
#include "racing/vehicle/vehicle_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using engine::Json;
using engine::Ref;
using engine::Vec3;

/// Red's goal is at +Z and Blue's at -Z; each team scores in the other's.
constexpr float kGoalLine = 45;
constexpr float kChargeSpeed = 25;
// The height at which football places the car. The other commands take the height from their
// target.
constexpr float kPitchLevel = -1;
constexpr float kNudgeSpeed = 3;
constexpr float kBlowSpeed = 12;
/// Long enough for the other peer to learn who has the ball now.
constexpr double kHandOverSeconds = 0.5;

class ArenaPlayerScript final : public RemoteScript {
 public:
  void Step() override {
    if (wantsGoal) ScoreFootballGoal();
    if (wantsCrown) TakeCrown();
    if (wantsDelivery) DeliverCrown();
    // The wish stays until the ball has really been let out, and is then dropped so that only one
    // is used per command.
    if (wantsWreck) wantsWreck = !LetOutAWreckingBall();
    if (wantsHurt) RunIntoTheOthersBall();
  }

  void Obey(const std::string& line) override {
    if (line.starts_with("enter ")) {
      UIController::instance->HideTycoonUI();
      // The current level goes before the race is started, so the arena does not load on top of
      // it.
      Scenes::UnloadNow(GameController::instance->currentLevel);
      // Drops the six characters of "enter ", so "enter Arena" leaves "Arena", which serves as
      // both the track and its name.
      const std::string scene = line.substr(6);
      RaceInfo race{
          .race = {.gameMode = GameModeType::CrownThief, .track = scene, .trackName = scene}};
      engine::FindComponent<LevelLoader>()->StartRace(race);
    } else if (line == "play") {
      if (const Ref<FootballGameMode> mode = FootballGameMode::Instance) mode->OkButtonClicked();
    } else if (line == "goal") {
      wantsGoal = true;
    } else if (line == "take") {
      wantsCrown = true;
    } else if (line == "deliver") {
      wantsDelivery = true;
    } else if (line == "wreck") {
      wantsWreck = true;
    } else if (line == "hurt") {
      wantsHurt = true;
    }
  }

  // Finds the first ball that has a networked body and is not already counting down to its
  // removal. When there is none, `networked` is left as the caller had it.
  static Ref<engine::RigidBody> BallBody(Ref<net::NetworkBody>* networked = nullptr) {
    for (const Ref<Football>& ball : engine::FindComponents<Football>()) {
      if (!ball->body || ball->destroyTimer >= 0) continue;
      if (networked) *networked = ball->body;
      return ball->body->GetComponent<engine::RigidBody>();
    }
    return nullptr;
  }

  /// Charges the local car into the ball until this peer has taken its body, lets the other peer
  /// hear of that, then sends the ball over the other team's goal line.
  void ScoreFootballGoal() {
    const Ref<net::NetworkScene> scene = net::Network::Scene();
    const Ref<engine::SceneObject> car = scene ? scene->LocalPlayer() : nullptr;
    Ref<net::NetworkBody> networked;
    const Ref<engine::RigidBody> ball = BallBody(&networked);
    if (!car || !ball) return;
    // Team 0 scores at -Z and gets -1, the other team gets 1. Multiplying each Z by this sign lets
    // the same steps serve both teams.
    const float goal = FootballGameMode::GetPlayerTeam(*net::Network::playerId) == 0 ? -1 : 1;
    const Ref<VehicleController> vehicle = car->GetComponent<VehicleController>();
    if (!networked->IsLocalPlayer()) {
      // A gentle nudge, which takes the ball without sending it anywhere.
      ownedSince.reset();
      // One nudge a second, which leaves the car time to roll into the ball before it is placed
      // again.
      if (engine::Time::RealNow() < nextNudge) return;
      nextNudge = engine::Time::RealNow() + 1;
      // Starts 3.5 behind the ball as seen from the target goal. With the ball at Z 10, a car
      // heading for +Z starts at 6.5 and one heading for -Z at 13.5.
      const Vec3 at = ball->Position() + Vec3{0, 0, -3.5f * goal};
      vehicle->body->SetPosition({at.x, kPitchLevel, at.z});
      vehicle->body->SetVelocity({0, 0, kNudgeSpeed * goal});
      return;
    }
    // Runs once, on the first step after the ball was taken: it starts the wait and parks the car,
    // at rest and off to the side, so that it does not touch the ball again.
    if (!ownedSince) {
      ownedSince = engine::Time::RealNow();
      vehicle->body->SetPosition({20, kPitchLevel, -20 * goal});
      vehicle->body->SetVelocity({});
    }
    if (engine::Time::RealNow() - *ownedSince < kHandOverSeconds) return;
    // For +Z the ball is put at 39, six short of the line at 45, and at speed 25 it gets there in
    // about a quarter of a second.
    ball->SetPosition({0, 0, (kGoalLine - 6) * goal});
    ball->SetVelocity({0, 0, kChargeSpeed * goal});
    // The wish ends with the shot, not with the score, so the goal itself has to be read from the
    // view.
    wantsGoal = false;
    ownedSince.reset();
  }

  // Empty until the network scene exists and its local player has a car. Callers then return and
  // try again at the next step.
  static Ref<VehicleController> LocalCar() {
    const Ref<net::NetworkScene> scene = net::Network::Scene();
    const Ref<engine::SceneObject> car = scene ? scene->LocalPlayer() : nullptr;
    return car ? car->GetComponent<VehicleController>() : nullptr;
  }

  static void PutCarAt(VehicleController& car, Vec3 at) {
    car.body->SetPosition(at + Vec3{0, 0.5f, 0});
    car.body->SetVelocity({0, 0, 1});
  }

  /// Drives onto the crown, wherever it is, until the local car carries it.
  void TakeCrown() {
    const Ref<VehicleController> car = LocalCar();
    if (!car) return;
    if (VehicleTag::CrownOf(car->Object())) {
      wantsCrown = false;
      return;
    }
    for (const Ref<VehicleTag>& crown : engine::FindComponents<VehicleTag>()) {
      // Passes over crowns that were handed over and free ones whose timer still runs. A carried
      // crown is a target whatever its timer says.
      if (crown->IsHandedOver() || (!crown->IsCarried() && crown->disableTimer > 0)) continue;
      // A free crown is driven onto directly. For a carried one the car is put 3 units beside it,
      // so that it is not placed inside the carrier.
      PutCarAt(*car,
               crown->Object().Root().Position() + Vec3{0, 0, crown->IsCarried() ? 3.f : 0.f});
      return;
    }
  }

  void DeliverCrown() {
    const Ref<VehicleController> car = LocalCar();
    const Ref<TagDropZone> zone = engine::FindComponent<TagDropZone>();
    if (!car || !zone) return;
    // Having no crown counts as delivered. The wish is therefore dropped at once if it comes
    // before the car carries one, so `take` has to finish first.
    if (!VehicleTag::CrownOf(car->Object())) {
      wantsDelivery = false;
      return;
    }
    PutCarAt(*car, zone->Object().Position());
  }

  /// Once the local car has come into the match, hands it a wrecking ball and uses it at once.
  /// False while there is no car yet: joining the session comes before the car.
  static bool LetOutAWreckingBall() {
    const Ref<VehicleController> car = LocalCar();
    const Ref<Hero> hero = car ? car->GetComponent<Hero>() : nullptr;
    if (!hero) return false;
    hero->SetPowerup(engine::LoadTemplate<Ability>("powerups/wrecking_ball"));
    hero->UsePowerup();
    return true;
  }

  static Ref<DestroyableObject> LocalHealth() {
    const Ref<VehicleController> car = LocalCar();
    // The health component sits on the object of the car's body, not on the car's own.
    return car ? car->body->GetComponent<DestroyableObject>() : nullptr;
  }

  /// Drives the local car into another car's wrecking ball, a blow a second, until its health is
  /// below a third.
  void RunIntoTheOthersBall() {
    const Ref<VehicleController> car = LocalCar();
    const Ref<DestroyableObject> health = LocalHealth();
    if (!car || !health) return;
    // Tested before the timer, so the wish ends at the first step that sees low health and no
    // further blow is started.
    if (health->health < health->maxHealth.Value() * DestroyableObject::healthWarningThreshold) {
      wantsHurt = false;
      return;
    }
    if (engine::Time::RealNow() < nextBlow) return;
    for (const Ref<WreckingBall>& wrecking : engine::FindComponents<WreckingBall>()) {
      const Ref<engine::RigidBody> ball =
          wrecking->Object().GetComponentInChildren<engine::RigidBody>();
      const Ref<DealCollisionDamage> damage =
          wrecking->Object().GetComponentInChildren<DealCollisionDamage>();
      // A ball that the local player is immune to would do no harm, so the search goes on to
      // another one.
      if (!ball || !damage || damage->immunePlayers.contains(car->owner)) continue;
      // Set only once a ball was found. With none in sight the search is repeated at each step.
      nextBlow = engine::Time::RealNow() + 1;
      const Vec3 at = ball->Position();
      // Starts 4 units to the -X side and drives towards the ball at 12, which takes about a third
      // of a second and leaves time before the next blow.
      car->body->SetPosition({at.x - 4, at.y, at.z});
      car->body->SetVelocity({kBlowSpeed, 0, 0});
      return;
    }
  }

  static Json TagView(const TagGameMode& mode) {
    Json scores = Json::Object();
    net::PlayerId carrier = 0;
    for (const auto& player : mode.Match().Players()) {
      scores.Set(fmt::format("{}", player->playerId), player->score);
    }
    // How far the local car stands from the nearest other car, -1 while there is none.
    float nearest = -1;
    if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
      const Ref<VehicleController> ours = LocalCar();
      for (const auto& [id, object] : scene->Players()) {
        if (object && VehicleTag::CrownOf(*object)) carrier = id;
        const Ref<VehicleController> car =
            object ? object->GetComponent<VehicleController>() : nullptr;
        if (!ours || !car || car == ours) continue;
        const float apart = glm::distance(ours->body->Position(), car->body->Position());
        // The first distance has to replace the -1, since a plain minimum would keep it. Distances
        // of 12 and then 7 give 12 and then 7.
        nearest = nearest < 0 ? apart : std::min(nearest, apart);
      }
    }
    int free = 0;
    for (const Ref<VehicleTag>& crown : engine::FindComponents<VehicleTag>()) {
      if (!crown->IsHandedOver() && !crown->IsCarried()) ++free;
    }
    return Json::Object({{"scores", scores},
                         {"carrier", carrier},
                         {"freeCrowns", free},
                         {"nearest", nearest},
                         {"active", mode.sessionActive}});
  }

  Json View() override {
    Json view = ConnectionView();
    if (const Ref<FootballGameMode> mode = FootballGameMode::Instance) {
      Ref<net::NetworkBody> networked;
      // Called only to fill `networked`. Without a ball it stays empty, and "ownsBall" is false.
      BallBody(&networked);
      view.Set("red", mode->GetTeamScore(0));
      view.Set("blue", mode->GetTeamScore(1));
      view.Set("active", mode->sessionActive);
      view.Set("balls", static_cast<int>(engine::FindComponents<Football>().size()));
      view.Set("listed", static_cast<int>(mode->AllPlayerStats().size()));
      view.Set("ownsBall", networked && networked->IsLocalPlayer());
      const Ref<Text> message = mode->messageText;
      // A hidden text may still hold its last message, so it is reported as empty.
      view.Set("message",
               message && message->Object().IsActiveInHierarchy() ? message->GetText() : "");
    }
    if (const Ref<TagGameMode> mode = TagGameMode::Instance) view.Set("tag", TagView(*mode));
    if (const Ref<DestroyableObject> health = LocalHealth()) {
      view.Set("health", health->health);
      view.Set("warning", health->IsWarningShown());
    }
    view.Set("wreckingBalls", static_cast<int>(engine::FindComponents<WreckingBall>().size()));
    return view;
  }

 private:
  bool wantsGoal = false;
  // When this peer took the ball; empty while it does not have it. Losing the ball clears it, so
  // the hand-over wait starts afresh.
  std::optional<double> ownedSince;
  // Real time before which no new nudge is made. Zero lets the first one happen at once.
  double nextNudge = 0;
  bool wantsCrown = false;
  bool wantsDelivery = false;
  bool wantsWreck = false;
  bool wantsHurt = false;
  double nextBlow = 0;
};

}  // namespace

// Passes a function that makes the script, not a finished script, so the base class decides when
// it is created.
ArenaPlayer::ArenaPlayer(const std::string& gameServer)
    : RemoteGame(gameServer, [] { return std::make_unique<ArenaPlayerScript>(); }) {}

}  // namespace game
