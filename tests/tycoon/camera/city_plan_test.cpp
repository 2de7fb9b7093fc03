#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/find.h"
#include "support/city_test.h"
#include "tycoon/level/unit.h"

namespace game {
namespace {

/// What each city's plan must hold for the player to see it: the camera opens on the free Oil Shop,
/// every shop opens towards the camera, and every mission's marker stands on a place of the plan.
class CityPlanTest : public test::CityTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    if (GetParam() != Flow().currentLevel) {
      Flow().LoadLevel(GetParam(), false);
      ClearTheScreen();
    }
    ASSERT_EQ(Flow().currentLevel, GetParam());
    StopArrivals();
  }
};

TEST_P(CityPlanTest, TheCameraOpensOnTheFreeOilShop) {
  // The rig's camera stands 32.5 m west and 70 m south of what it looks at.
  const Vec3 camera = engine::FindObject("CameraRig/Camera")->Position();
  const Vec3 oil = Shop(DepartmentType::Refueling)->Object().Position();
  EXPECT_NEAR(camera.x + 32.5f, oil.x, 0.5f);
  EXPECT_NEAR(camera.z + 70, oil.z, 0.5f);
}

TEST_P(CityPlanTest, EveryShopOpensTowardsTheCamera) {
  // The camera looks north-north-east: a shop that opens north or east shows it its back.
  const Vec3 looking{0.42f, 0, 0.91f};
  for (const DepartmentRef& shop : City().GetDepartments()) {
    const Vec3 front = shop->Object().Forward();
    EXPECT_LT(Dot(Vec3(front.x, 0, front.z), looking), -0.3f) << shop->unit->GetId();
  }
}

TEST_P(CityPlanTest, EachMissionMarkerStandsOnAShopTheOfficeOrWhatItBuilds) {
  // Besides the shops and the office, the first city's missions build the bridge, the track's start
  // and the gas station.
  std::vector<Vec3> places = {engine::FindObject("Office")->Position(),
                              engine::FindObject("Grounds/Bridge")->Position(),
                              engine::FindObject("StartAndFinish")->Position(),
                              engine::FindObject("GasStation")->Position()};
  for (const DepartmentRef& shop : City().GetDepartments()) {
    places.push_back(shop->Object().Position());
  }

  // The bridge is a long deck across the river, 4.6 m wide and 18 m long: a marker anywhere on it
  // stands on what it builds.
  const Vec3 bridge = places[1];
  const auto onTheBridge = [&](Vec3 point) {
    return std::abs(point.x - bridge.x) <= 2.3f && std::abs(point.z - bridge.z) <= 9;
  };

  for (const Ref<SceneObject>& pointer : engine::FindObject("MissionPointers")->Children()) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3 place : places) {
      nearest = std::min(nearest, Distance(pointer->Position(), place));
    }
    EXPECT_TRUE(nearest < 2.0f || onTheBridge(pointer->Position())) << pointer->Name();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCity, CityPlanTest,
                         testing::Values("QTV_Tycoon1v2", "QTV_Tycoon2v2", "QTV_Tycoon3v2",
                                         "QTV_Tycoon4v2", "QTV_Tycoon5v2", "QTV_Tycoon6v2",
                                         "QTV_TycoonHoliday2020"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
