/*
 * Pins down the angle conventions of the rotation helpers, in degrees. Rotations are checked by
 * turning the basis vectors or by the angle left between two quaternions, which avoids comparing
 * components, since q and -q are the same rotation. The first two tests fix the signs and the
 * order of the axes, on which the later ones rely.
 */
#include <gtest/gtest.h>

#include "support/ExpectNear.h"
#include "engine/math/Rotation.h"

namespace {

using test::ExpectNear;

using namespace engine;
using namespace engine::math;

TEST(RotationTest, AxesFollowTheWorldConventions) {
    // Positive yaw turns +z towards +x, positive pitch tips +z down, positive roll lifts +x.
    ExpectNear(Euler(0, 90, 0) * Forward, {1, 0, 0});
    ExpectNear(Euler(90, 0, 0) * Forward, {0, -1, 0});
    ExpectNear(Euler(0, 0, 90) * Right, {0, 1, 0});
}

TEST(RotationTest, EulerComposesRollThenPitchThenYaw) {
    // In a quaternion product the rightmost factor acts first, so the 10 degree roll comes first
    // and the 30 degree yaw last.
    const Quat composed = AngleAxis(30, Up) * AngleAxis(20, Right) * AngleAxis(10, Forward);
    EXPECT_NEAR(Angle(Euler(20, 30, 10), composed), 0.0f, 1e-2f);
}

TEST(RotationTest, EulerAnglesInvertEuler) {
    // Angles come back from 0 up to 360, hence a pitch of 350 and not -10. The pitches stay within
    // 90 degrees of level, because beyond that another triple describes the same rotation.
    const Vec3 cases[] = {{0, 0, 0}, {20, 30, 10}, {350, 200, 5}, {80, 10, 300}, {0, 359, 0}};
    for (const Vec3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << "," << angles.y << "," << angles.z);
        ExpectNear(EulerAngles(Euler(angles)), angles, 2e-2f);
    }
    // Straight down: yaw and roll share an axis, and the heading survives.
    EXPECT_NEAR(Angle(Euler(EulerAngles(Euler(90, 40, 0))), Euler(90, 40, 0)), 0.0f, 0.1f);
}

TEST(RotationTest, LookRotationPutsForwardOnTheDirectionWithUpNearWorldUp) {
    const Quat q = LookRotation({1, 1, 0});
    ExpectNear(q * Forward, glm::normalize(Vec3(1, 1, 0)));
    // A level right axis means that the rotation has no roll.
    EXPECT_NEAR((q * Right).y, 0.0f, 1e-4f);
    EXPECT_GT((q * Up).y, 0.0f);
    // Straight up or down still gives a proper rotation.
    ExpectNear(LookRotation({0, -2, 0}) * Forward, {0, -1, 0});
    // A zero vector has no direction, and the result keeps facing forward.
    ExpectNear(LookRotation({0, 0, 0}) * Forward, Forward);
}

TEST(RotationTest, RotateTowardsStopsAtTheLimitAndNeverOvershoots) {
    const Quat target = Euler(0, 90, 0);
    // The target is 90 degrees away: a limit of 30 stops on the way, a limit of 200 ends on the
    // target.
    EXPECT_NEAR(Yaw(RotateTowards(Identity, target, 30)), 30.0f, 1e-3f);
    EXPECT_NEAR(Angle(RotateTowards(Identity, target, 200), target), 0.0f, 1e-2f);
}

TEST(RotationTest, SlerpAndYaw) {
    EXPECT_NEAR(Yaw(Slerp(Identity, Euler(0, 90, 0), 0.5f)), 45.0f, 1e-3f);
    // A factor above 1 counts as 1.
    EXPECT_NEAR(Yaw(Slerp(Identity, Euler(0, 90, 0), 2.0f)), 90.0f, 1e-3f);
    EXPECT_NEAR(Yaw(Euler(0, -90, 0)), 270.0f, 1e-3f);
    // Pitch and roll do not change the heading that Yaw reads.
    EXPECT_NEAR(Yaw(Euler(30, 120, 10)), 120.0f, 1e-2f);
}

TEST(RotationTest, AngleHelpers) {
    // The shorter way round is taken: 10 - 350 = -340, and a full turn more gives 20. An exact
    // half turn is +180 in both directions.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(180, 0), 180.0f);
    EXPECT_FLOAT_EQ(NormalizeAngle(-90), 270.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
}

}  // namespace
