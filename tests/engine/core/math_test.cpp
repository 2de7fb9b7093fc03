/*
 * Fixes the conventions that rotations, colours and enum names follow, so that a change of sign,
 * order or spelling fails here first. Rotations are judged by where they carry a direction, within
 * a small tolerance.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace engine {
namespace {

TEST(MathTest, PositiveYawTurnsClockwiseAndRollComesFirst) {
  EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  // Roll takes right to up, then pitch takes up to forward. With pitch first, right would stay put
  // and end as up.
  EXPECT_LT(Distance(FromEuler({90, 0, 90}) * kRight, kForward), 1e-5f);
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
}

TEST(MathTest, RotationsSurviveEulerAnglesAndLookDirections) {
  // Rotations are compared, not angles: at a pitch of 90 many triples of angles describe the same
  // rotation.
  for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(-80, 5, 170), Vec3(90, 40, 10), Vec3(0)}) {
    const Quat rotation = FromEuler(angles);
    EXPECT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.05f);
    EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
  }
  // Degenerate cases: a look direction along up leaves the roll open, and opposite directions have
  // no single axis between them.
  EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
  EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5f);
}

TEST(ColorTest, ReadsShortAndLongHexAndNothingElse) {
  // Each short digit is doubled, F80 to FF8800, and a missing alpha becomes FF.
  EXPECT_EQ(Color::FromHex("#F80")->ToHex(), "#FF8800FF");
  EXPECT_EQ(Color::FromHex("3fff5e80")->ToHex(), "#3FFF5E80");
  for (const char* text : {"", "#12", "#12345", "#GGGGGG", "red"})
    EXPECT_FALSE(Color::FromHex(text));
}

enum class Gear { Reverse = -1, First = 1, Top = 100 };

TEST(EnumNamesTest, FindsEveryNameAcrossGaps) {
  EXPECT_EQ(EnumValues<Gear>(), (std::vector{Gear::Reverse, Gear::First, Gear::Top}));
  EXPECT_EQ(EnumName(Gear::Reverse), "Reverse");
  // A value without a name gives an empty text.
  EXPECT_EQ(EnumName(Gear{7}), "");
  EXPECT_EQ(ParseEnum<Gear>("Top"), Gear::Top);
  EXPECT_FALSE(ParseEnum<Gear>("top"));
}

}  // namespace
}  // namespace engine
