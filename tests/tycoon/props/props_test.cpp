#include "engine/content/load.h"
#include "engine/render/material.h"
#include "engine/ui/world/world_text.h"
#include "support/platform_test.h"
#include "tycoon/props/buildable_mission_item.h"

namespace game {
namespace {

class CityPropsTest : public test::PlatformTest {
 protected:
  static std::string TextOf(std::string_view name) {
    return FindObject(name)->GetComponent<WorldText>()->GetText();
  }

  static float FillOf(std::string_view material) {
    return engine::LoadAsset<Material>(material)->GetFloat(Material::kFill);
  }
};

TEST_F(CityPropsTest, TheClockKeepsTimeAlsoWhenItMissesTheFullMinute) {
  clock.Set(DateTime::FromDate(2025, 6, 2, 13, 5));
  Spawn(R"({"template": "park/clock_tower"})");
  RunFrames();
  EXPECT_EQ(TextOf("Hour"), "13");
  EXPECT_EQ(TextOf("Minute"), "05");
  EXPECT_FLOAT_EQ(FillOf("clock/hour"), (5 / 60.0f + 1) / 12);

  clock.Advance(TimeSpan::FromSeconds(90));
  RunFor(0.1);
  EXPECT_EQ(TextOf("Minute"), "06");
  EXPECT_FLOAT_EQ(FillOf("clock/minute"), 0.1f);
  EXPECT_FLOAT_EQ(FillOf("clock/second"), 0.5f);
}

TEST_F(CityPropsTest, ABuildableItemAppearsFiveSecondsAfterItsTap) {
  Spawn(R"({ "template": "managers/audio" })");
  const auto item =
      Spawn<BuildableMissionItem>(R"({"template": "park/buildable", "with": {"mission": true}})");
  RunFor(6);
  EXPECT_FALSE(FindObject("Built"));

  item->Touched();
  RunFor(4.04);
  EXPECT_EQ(TextOf("Progress"), "80%");
  EXPECT_TRUE(FindObject("Works"));
  EXPECT_FALSE(FindObject("Built"));

  RunFor(1.2);
  EXPECT_EQ(TextOf("Progress"), "");
  EXPECT_TRUE(FindObject("Built"));
  EXPECT_FALSE(FindObject("Works"));
  EXPECT_FALSE(FindObject("Marker"));
}

}  // namespace
}  // namespace game
