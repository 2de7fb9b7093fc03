/*
 * Checks SplinePath as pure geometry, without a world. A circle gives results that can be worked
 * out by hand, while a hairpin with very uneven points tests the mapping from fraction to length
 * and the search for the nearest place. The last tests feed in empty, repeated and non-finite
 * input, for which the results must stay finite.
 */
#include "engine/animation/spline_path.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Clockwise seen from above, so that the centre is on the right.
SplinePath Circle(float radius, float bank = 0) {
  std::vector<SplinePoint> points;
  // Stops short of 360 degrees: a closed path joins its last point to the first by itself, so a
  // point there would be a duplicate.
  for (int degrees = 0; degrees < 360; degrees += 15) {
    points.push_back({AngleAxis(static_cast<float>(degrees), kUp) * kForward * radius, bank});
  }
  return {points, true};
}

// Neighbouring points lie from 3 to about 87 units apart, so a fraction that merely counted points
// would run at very uneven speed.
const std::vector<Vec3> kHairpin = {{0, 0, 0},   {0, 0, 3},    {0, 2, 90}, {6, 2, 99},
                                    {12, 2, 90}, {12, 0, -20}, {-40, 0, 5}};

TEST(SplinePathTest, ClosedPathHasTheLengthOfItsCircleAndGoesRound) {
  const SplinePath circle = Circle(50);
  EXPECT_NEAR(circle.Length(), 2 * kPi * 50, 0.1);
  EXPECT_LT(Distance(circle.Evaluate(0.25).position, {50, 0, 0}), 0.01);
  EXPECT_LT(Distance(circle.Evaluate(0.25).forward, -kForward), 0.01);
  // On a closed path fractions wrap, so -0.75 is the same place as 0.25.
  EXPECT_LT(Distance(circle.Evaluate(-0.75).position, {50, 0, 0}), 0.01);
  EXPECT_LT(Distance(circle.Evaluate(1).forward, circle.Evaluate(0).forward), 1e-4);
}

TEST(SplinePathTest, FractionIsProportionalToLengthHoweverThePointsAreSpaced) {
  const SplinePath path(kHairpin, false);
  constexpr int kSteps = 1000;
  for (int i = 0; i < kSteps; ++i) {
    const float step = Distance(path.Evaluate(double(i) / kSteps).position,
                                path.Evaluate(double(i + 1) / kSteps).position);
    ASSERT_NEAR(step, path.Length() / kSteps, 0.01) << i;
  }
  // An open path clamps instead of wrapping: fractions below 0 give its start and those above 1
  // its end.
  EXPECT_EQ(path.Evaluate(-1).position, kHairpin.front());
  EXPECT_LT(Distance(path.Evaluate(2).position, kHairpin.back()), 1e-4);
}

TEST(SplinePathTest, ProjectionFindsTheNearestPlaceOnTheWholePath) {
  // The long loop has many stretches of runs for the search to skip, and its points lie both
  // inside it and out.
  const struct {
    SplinePath path;
    float from, to, step;
  } cases[] = {{SplinePath(kHairpin, true), -50, 110, 7.3f}, {Circle(400), -460, 460, 53}};
  for (const auto& [path, from, to, step] : cases) {
    for (float x = from; x < to; x += step) {
      for (float z = from; z < to; z += step * 1.5f) {
        const Vec3 point(x, 1, z);
        float nearest = kInfinity;
        for (int i = 0; i < 2000; ++i) {
          nearest = std::min(nearest, Distance(point, path.Evaluate(i / 2000.0).position));
        }
        const SplineSample found = path.Project(point);
        // The bound is one-sided because the 2000 samples are themselves coarse; the projection
        // may be nearer than the best of them, but not farther.
        ASSERT_LE(Distance(point, found.position), nearest + 1e-3) << x << ", " << z;
        ASSERT_LT(Distance(path.Evaluate(found.fraction).position, found.position), 1e-3);
      }
    }
  }
}

TEST(SplinePathTest, BankingLowersTheInsideOfARightTurn) {
  const SplineSample sample = Circle(50, 30).Evaluate(0);
  // At fraction 0 the path heads along +x, so its right is -z. A bank of 30 degrees tips that to
  // (0, -sin 30, -cos 30).
  EXPECT_LT(Distance(sample.Right(), {0, -0.5f, -0.866f}), 0.01);
  EXPECT_LT(Distance(sample.Rotation() * kUp, sample.up), 1e-4);
}

TEST(SplinePathTest, StraightPathKeepsItsCorners) {
  const std::vector<Vec3> corner = {{0, 0, 0}, {0, 0, 3}, {1, 0, 3}};
  const SplinePath path(corner, false, SplinePath::Shape::Straight);
  EXPECT_FLOAT_EQ(path.Length(), 4);
  EXPECT_EQ(path.EvaluateAtDistance(2.9).forward, kForward);
  EXPECT_EQ(path.EvaluateAtDistance(3.5).position, Vec3(0.5f, 0, 3));
  // The nearest place is (0, 0, 1), 1 unit along a path of length 3 + 1 = 4.
  EXPECT_DOUBLE_EQ(path.Project({-5, 0, 1}).fraction, 0.25);
}

TEST(SplinePathTest, TheFractionAloneIsThatOfTheWholeProjection) {
  const SplinePath circle = Circle(50, 30);
  // The centre of the circle is about equally far from the whole path, so both searches must
  // settle such a tie alike.
  for (const Vec3 point : {Vec3(0), Vec3(50, 3, 0), Vec3(-80, 0, 1), Vec3(0, 0, -50)}) {
    EXPECT_EQ(circle.ProjectFraction(point), circle.Project(point).fraction);
  }
  EXPECT_EQ(SplinePath().ProjectFraction(kUp), 0);
}

TEST(SplinePathTest, DegeneratePathsAndQueriesStayFinite) {
  const Vec3 a{1, 2, 3};
  const std::vector<std::vector<Vec3>> cases = {{}, {a}, {a, a}, {a, a + kUp}, {a, a, -a, a}};
  for (const std::vector<Vec3>& points : cases) {
    for (const bool closed : {false, true}) {
      const SplinePath path(points, closed);
      for (const SplineSample& sample : {path.Evaluate(0.5), path.Evaluate(std::nan("")),
                                         path.Project(kRight), path.Project(Vec3(kInfinity))}) {
        EXPECT_TRUE(IsFinite(sample.position) && IsFinite(sample.Rotation()));
        // Comparisons with NaN are false, so this also catches a fraction that is not a number.
        EXPECT_TRUE(sample.fraction >= 0 && sample.fraction <= 1);
      }
    }
  }
}

}  // namespace
}  // namespace engine
