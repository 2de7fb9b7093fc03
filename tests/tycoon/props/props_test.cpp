/*
 * Spawns the clock tower at a set time and compares its texts and hands with that time.
 */
#include "engine/content/load.h"
#include "engine/render/material.h"
#include "engine/ui/world/world_text.h"
#include "framework/engine_names.h"
#include "support/platform_test.h"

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
  // 13:05 is 1 hour and 5 minutes on a twelve-hour dial, about 0.09 of a turn.
  EXPECT_FLOAT_EQ(FillOf("clock/hour"), (5 / 60.0f + 1) / 12);

  // Jumps from 13:05:00 to 13:06:30, so no frame sees second 0. The hands then stand at 6/60 and
  // 30/60.
  clock.Advance(TimeSpan::FromSeconds(90));
  RunFor(0.1);
  EXPECT_EQ(TextOf("Minute"), "06");
  EXPECT_FLOAT_EQ(FillOf("clock/minute"), 0.1f);
  EXPECT_FLOAT_EQ(FillOf("clock/second"), 0.5f);
}

}  // namespace
}  // namespace game
