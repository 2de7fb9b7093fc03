/*
 * Samples the easing curves, first for continuity in small steps and then at points with known
 * values.
 */
#include "engine/animation/ease.h"

#include <gtest/gtest.h>

#include "engine/core/enum_names.h"

namespace engine {
namespace {

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05)
          << EnumName(ease) << " at " << i;
    }
  }
}

TEST(EaseTest, NamesMatchTheirCurves) {
  EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
  // The first half is 4t³, so 4 * 0.25³ = 0.0625.
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
  // OutBack overshoots, so values above 1 are legal.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.5f), 1.0877f, 1e-4);
  EXPECT_NEAR(Eased(Ease::OutBounce, 1 / 2.75f), 1, 1e-4);
}

}  // namespace
}  // namespace engine
