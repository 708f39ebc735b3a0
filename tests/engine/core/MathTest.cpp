/*
 * Pins down the conventions of the math helpers: angles in degrees, +x right, +y up, +z forward,
 * and the sign of each turn. Most checks rotate a basis vector or read angles back, so they do not
 * depend on how a quaternion is stored. Zero vectors, steps past the target and unreadable colours
 * are covered too.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST(Math, PositiveYawTurnsForwardTowardsRight) {
    ExpectNear(math::Euler(0, 90, 0) * math::Forward(), {1, 0, 0});
    ExpectNear(math::Euler(0, 180, 0) * math::Forward(), {0, 0, -1});
    // Pitch down: positive x tips forward towards -y.
    ExpectNear(math::Euler(90, 0, 0) * math::Forward(), {0, -1, 0});
    // Roll: positive z turns right towards up.
    ExpectNear(math::Euler(0, 0, 90) * math::Right(), {0, 1, 0});
}

TEST(Math, EulerAppliesZThenXThenY) {
    // Z 90 takes +x to +y; X 90 takes +y to +z; Y 90 takes +z to +x.
    ExpectNear(math::Euler(90, 90, 90) * math::Right(), {1, 0, 0});
    // Without the Y turn the order shows: Z takes +x to +y, then X takes that to +z. With X first,
    // +x would stay put and end at +y.
    ExpectNear(math::Euler(90, 0, 90) * math::Right(), {0, 0, 1});
}

TEST(Math, EulerAnglesReadBackInRange) {
    struct Case {
        Vector3 in, out;
    };
    // Angles come back from 0 up to 360, so -90 reads as 270 and 450 as 90. At a pitch of 90, yaw
    // and roll turn about the same axis, and both are expected as 0.
    const Case cases[] = {
        {{0, -90, 0}, {0, 270, 0}}, {{0, 450, 0}, {0, 90, 0}},    {{30, 45, 60}, {30, 45, 60}},
        {{90, 0, 0}, {90, 0, 0}},   {{-30, 10, 0}, {330, 10, 0}}, {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases)
        ExpectNear(math::EulerAngles(math::Euler(c.in)), c.out, 0.05f);
}

TEST(Math, LookRotationFacesTheDirection) {
    ExpectNear(math::EulerAngles(math::LookRotation({1, 0, 0})), {0, 90, 0});
    // Facing -x and -z equally is 180 + 45 = 225 degrees of yaw.
    ExpectNear(math::EulerAngles(math::LookRotation({-1, 0, -1})), {0, 225, 0});
    // A zero direction has no heading, and the result keeps facing forward.
    ExpectNear(math::LookRotation({0, 0, 0}) * math::Forward(), {0, 0, 1});
}

TEST(Math, RotateTowardsStepsWithoutOvershoot) {
    const Quaternion from = math::Euler(0, 0, 0);
    const Quaternion to = math::Euler(0, 90, 0);
    EXPECT_NEAR(math::EulerAngles(math::RotateTowards(from, to, 30)).y, 30, 0.01f);
    // A step larger than the 90 degrees left stops at the target.
    EXPECT_NEAR(math::EulerAngles(math::RotateTowards(from, to, 500)).y, 90, 0.01f);
    EXPECT_NEAR(math::Angle(from, to), 90, 0.01f);
    EXPECT_FLOAT_EQ(math::Angle(to, to), 0);
}

TEST(Math, VectorHelpers) {
    EXPECT_FLOAT_EQ(math::Angle(Vector3(1, 0, 0), Vector3(0, 0, 1)), 90);
    // The angle to a zero vector is 0 and not NaN.
    EXPECT_FLOAT_EQ(math::Angle(Vector3(0), Vector3(0, 0, 1)), 0);
    ExpectNear(math::MoveTowards(Vector3(0), Vector3(10, 0, 0), 3), {3, 0, 0});
    ExpectNear(math::MoveTowards(Vector3(0), Vector3(1, 0, 0), 3), {1, 0, 0});
    // The shorter way from 350 to 10 leads through 360, so it is +20; the way back is -20.
    EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
}

TEST(Math, ColourFromHex) {
    EXPECT_EQ(Color::FromHex("#FF0000"), Color(1, 0, 0, 1));
    // Eight digits carry alpha last: hex 80 is 128. With six digits alpha is 1.
    EXPECT_NEAR(Color::FromHex("#00000080").a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(Color::FromHex("red"), Color::White());
}
