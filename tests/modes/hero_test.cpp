/*
 * Checks the wording of lap and checkpoint times against a table of cases, then measures where the
 * name, bars and crown of a car stand. The car tests spawn cars on a race track, let time or
 * frames pass, and compare floater offsets with the world bounds of the car's renderers. Floaters
 * come from the one list that FloaterRenderer gives out and are told apart by target: the name
 * follows bodySyncTransform, the bars and the repair icon follow the hull. The crown test removes
 * each crown and car before it makes the next, so that every measurement starts from a bare car.
 */
#include "modes/hero/hero.h"

#include <map>

#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "modes/attachments/attachment_handler.h"
#include "online/floaters/floater_renderer.h"
#include "online/game_info.h"
#include "online/items/vehicle_definition.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/race_track_test.h"

namespace game {
namespace {

TEST(HeroTest, ATimeAttackLapOrCheckpointReadsAgainstTheBest) {
  struct Case {
    bool firstResult, lapCompleted, newBest;
    float diff;
    const char* text;
  };
  // A first checkpoint has nothing to be set against and gives an empty text, while a first lap
  // still gives its time. Only a completed lap shows the lap time; a checkpoint shows the
  // difference alone.
  const Case cases[] = {
      {true, true, true, 0, "Lap: 61.20s"},
      {false, true, true, -0.5f, "NEW BEST! 61.20s (-0.50s)"},
      {false, true, false, 0.5f, "Lap: 61.20s (+0.50s)"},
      {true, true, false, 0.5f, "Lap: 61.20s (+0.50s)"},
      {true, false, true, 0, ""},
      {false, false, false, 0.5f, "+0.50s"},
      {false, false, true, -0.5f, "-0.50s"},
      {false, false, true, 0, "0.00s"},
  };
  for (const Case& c : cases) {
    // A negative difference arrives with its minus sign but a positive one without any sign, so
    // the plus in "+0.50s" has to come from TimeAttackText.
    const std::string diff = c.diff < 0 ? "-0.50s" : c.diff > 0 ? "0.50s" : "0.00s";
    EXPECT_EQ(
        Hero::TimeAttackText(c.firstResult, c.lapCompleted, c.newBest, "61.20s", diff, c.diff),
        c.text);
  }
}

using HeroNameTest = test::RaceTrackTest;

TEST_F(HeroNameTest, EveryCarsNameStandsJustOverItsRoofWithItsHealthAndArmourUnderIt) {
  const std::vector<Ref<VehicleDefinition>>& vehicles = GameInfo::Instance().vehicles;
  std::vector<Ref<VehicleController>> cars;
  for (size_t i = 0; i < vehicles.size(); ++i) {
    // Six apart along x, at -15, -9, -3 and so on, so that the cars stand side by side and not
    // inside each other.
    const Vec3 at{6.0f * static_cast<float>(i) - 15, 0.3f, -40};
    cars.push_back(engine::Instantiate(vehicles[i]->vehiclePrefab, at, Quat{1, 0, 0, 0})
                       ->GetComponent<VehicleController>());
  }
  RunFor(0.5);
  for (const Ref<VehicleController>& car : cars) {
    SCOPED_TRACE(car->Object().Name());
    const SceneObject& body = *car->bodySyncTransform;
    // Measured from the body's height, as worldOffset is. If no renderer is found it stays at
    // -1000 and the upper limit below fails.
    float roof = -1000;
    for (const Ref<engine::Renderer>& part :
         car->hull->GetComponentsInChildren<engine::Renderer>()) {
      roof = std::max(roof, part->WorldBounds().max.y - body.Position().y);
    }
    // Entries of the list may be null, so each is tested before its target is read.
    const auto name = std::ranges::find_if(FloaterRenderer::Floaters(), [&](const auto& floater) {
      return floater && floater->target.Get() == &body;
    });
    ASSERT_NE(name, FloaterRenderer::Floaters().end());
    EXPECT_GE((*name)->worldOffset.y, roof);
    EXPECT_LE((*name)->worldOffset.y, roof + 0.3f) << "hangs high over the car";

    // The bars hang from the hull, which shakes when the car is hit, but from the same point.
    const float nameHeight = body.Position().y + (*name)->worldOffset.y;
    // Health and the spanner 24 pixels under the name, armour 8 under the health.
    std::map<std::string, float> under;
    for (const Ref<Floater>& bar : FloaterRenderer::Floaters()) {
      if (!bar || bar->target.Get() != car->hull.Get()) continue;
      EXPECT_NEAR(car->hull->Position().y + bar->worldOffset.y, nameHeight, 0.01f);
      // The name's offset less the bar's, so a bar under the name gives a positive number of
      // pixels.
      under[bar->Object().Name()] = (*name)->screenOffset.y - bar->screenOffset.y;
    }
    // The match is exact: a missing bar fails, and so does a further kind of floater on the hull.
    EXPECT_THAT(under, testing::UnorderedElementsAre(testing::Pair("HealthBar(Clone)", 24),
                                                     testing::Pair("ArmorBar(Clone)", 32),
                                                     testing::Pair("RepairIcon(Clone)", 24)));
  }
}

/// The name over a car, which hangs over its body.
Ref<Floater> NameOver(const VehicleController& car) {
  const auto name = std::ranges::find_if(FloaterRenderer::Floaters(), [&](const auto& floater) {
    return floater && floater->target == car.bodySyncTransform;
  });
  // Null when no floater follows the body, which the caller has to test before use.
  return name == FloaterRenderer::Floaters().end() ? nullptr : *name;
}

// The race leader's crown and crown tag's both sit in the hat slot, on the roof and not over it,
// and the driver's name and bars stand over the crown while the car wears it.
TEST_F(HeroNameTest, EveryCarWearsACrownOnItsRoofUnderItsName) {
  // Template names under racing/cars/, written out by hand: a car that is not in this list is not
  // tried with a crown.
  const char* const cars[] = {"bull",    "coupe",  "dusk_raider", "fortress", "gifter", "hatch",
                              "hyper",   "pebble", "pickup",      "pumpkart", "racer",  "royal",
                              "stinger", "taxi",   "van",         "veloci"};
  const auto lowest = [](SceneObject& object) {
    // Starts far above the track so that the first renderer replaces it. An object without
    // renderers stays at 1000 and counts as floating.
    float bottom = 1000;
    for (const Ref<engine::Renderer>& part : object.GetComponentsInChildren<engine::Renderer>()) {
      bottom = std::min(bottom, part->WorldBounds().min.y);
    }
    return bottom;
  };
  const auto highest = [](SceneObject& object) {
    float top = -1000;
    for (const Ref<engine::Renderer>& part : object.GetComponentsInChildren<engine::Renderer>()) {
      top = std::max(top, part->WorldBounds().max.y);
    }
    return top;
  };
  for (const char* name : cars) {
    SCOPED_TRACE(name);
    const Ref<VehicleController> car = engine::Instantiate(
        engine::LoadTemplate<VehicleController>(std::string("racing/cars/") + name),
        Vec3{0, 0.3f, -40}, Quat{1, 0, 0, 0});
    // A world height here, not one over the body, because it is compared with the crown's own
    // bounds. It is taken before a crown is attached, so that no crown can count as roof.
    float roof = -1000;
    for (const Ref<engine::Renderer>& part :
         car->hull->GetComponentsInChildren<engine::Renderer>()) {
      roof = std::max(roof, part->WorldBounds().max.y);
    }
    const Ref<AttachmentHandler> slots = car->GetComponent<AttachmentHandler>();
    ASSERT_TRUE(slots);
    RunFrames();
    const Ref<Floater> driver = NameOver(*car);
    ASSERT_TRUE(driver);
    // The name's offset without a crown, from which both the lift and the later return are
    // measured.
    const float bareRoof = driver->worldOffset.y;
    const SceneObject& body = *car->bodySyncTransform;
    const auto bar = [&] {
      return *std::ranges::find_if(FloaterRenderer::Floaters(), [&](const auto& floater) {
        return floater && floater->target == car->hull;
      });
    };
    const float bareBar = bar()->worldOffset.y;
    for (const char* crownTemplate : {"racing/crown", "arena/tag/carried_crown"}) {
      SCOPED_TRACE(crownTemplate);
      const Ref<SceneObject> crown = engine::Instantiate(engine::LoadTemplate<>(crownTemplate));
      ASSERT_TRUE(slots->AttachObjectToSlot(*crown, "Hat"));
      // With a roof at 1.5, the crown's lowest point has to lie between 1.15 and 1.6.
      EXPECT_LT(lowest(*crown), roof + 0.1f) << "floats over the roof";
      EXPECT_GT(lowest(*crown), roof - 0.35f) << "sinks into the car";
      RunFrames();
      // However far the name rises, the bars must rise by the same amount, or the gap between them
      // would change.
      const float lift = driver->worldOffset.y - bareRoof;
      EXPECT_GE(body.Position().y + driver->worldOffset.y, highest(*crown)) << "hides the crown";
      EXPECT_NEAR(bar()->worldOffset.y, bareBar + lift, 0.01f) << "left under the name";
      // Nothing detaches the crown first: its destruction alone has to free the slot for the next
      // template and let the name down within two frames.
      crown->Destroy();
      RunFrames(2);
      EXPECT_NEAR(driver->worldOffset.y, bareRoof, 0.01f) << "stays up without the crown";
    }
    car->Object().Destroy();
  }
}

}  // namespace
}  // namespace game
