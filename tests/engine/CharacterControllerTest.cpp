#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/math/Rotation.h"
#include "support/PhysicsTest.h"

namespace {

using engine::Vec3;

class CharacterControllerTest : public test::PhysicsTest {
protected:
    // Falls for `frames` frames the way a walker applies gravity: pressed down while grounded.
    void Fall(engine::CharacterController& controller, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (controller.isGrounded() && velocityY < 0.0f) velocityY = -2.0f;
            velocityY += -9.81f * dt;
            controller.Move({0.0f, velocityY * dt, 0.0f});
        }
    }

    static constexpr float dt = 1.0f / 60.0f;
    float velocityY = 0.0f;
};

TEST_F(CharacterControllerTest, WalkedIntoAWallItSlidesAlongIt) {
    Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    // The wall's face is the plane x = 2.
    Box("Wall", {2.5f, 1.0f, 0.0f}, {1.0f, 4.0f, 20.0f});
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 4; ++i) teacher.Move({1.0f, -0.05f, 1.0f});
    const Vec3 feet = Feet(teacher);
    // Stopped at its radius plus the skin, kept its pace along the wall, and stayed on the
    // floor (a skin above it).
    EXPECT_NEAR(feet.x, 2.0f - teacher.radius - teacher.skinWidth, 0.005f);
    EXPECT_NEAR(feet.z, 4.0f, 0.005f);
    EXPECT_NEAR(feet.y, teacher.skinWidth, 0.005f);
    EXPECT_TRUE(teacher.isGrounded());
}

// Standing on it, the capsule touches the floor it walks along (here it starts touching it,
// with no gap): that touch must not hold it back, whichever way it goes.
TEST_F(CharacterControllerTest, WalksFreelyInEveryDirectionOnAThinScaledFloor) {
    engine::GameObject& floor = Box("Floor", {18.0f, -0.1f, -10.5f}, Vec3(1.0f)).gameObject();
    floor.transform().localScale = {60.0f, 0.2f, 13.0f};
    for (const Vec3 step : {Vec3(0.0f, 0.0f, 1.0f), Vec3(0.0f, 0.0f, -1.0f), Vec3(-1.0f, 0.0f, 0.0f),
                            glm::normalize(Vec3(0.9f, 0.0f, 0.43f))}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{step.x, step.z}));
        const Vec3 start{7.5f, 0.0f, -10.5f};
        auto& teacher = Character(start);
        teacher.center = {0.0f, 0.9f, 0.0f};
        teacher.radius = 0.3f;
        teacher.height = 1.8f;
        velocityY = 0.0f;
        for (int i = 0; i < 60; ++i) {
            teacher.Move(step * 5.0f * dt);
            Fall(teacher, 1);
        }
        const Vec3 feet = Feet(teacher);
        EXPECT_NEAR(glm::distance(Vec3(feet.x, 0.0f, feet.z), start), 5.0f, 0.005f);
        // On the floor, its skin above it.
        EXPECT_NEAR(feet.y, teacher.skinWidth, 0.005f);
        EXPECT_TRUE(teacher.isGrounded());
        scene.Destroy(teacher.gameObject());
        RunFrames(1);
    }
}

TEST_F(CharacterControllerTest, WalksIntoACornerWithoutEnteringEitherWall) {
    Box("East", {2.5f, 1.0f, 0.0f}, {1.0f, 4.0f, 20.0f});
    Box("North", {0.0f, 1.0f, 2.5f}, {20.0f, 4.0f, 1.0f});
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 10; ++i) teacher.Move({0.7f, 0.0f, 0.3f});
    const Vec3 feet = Feet(teacher);
    EXPECT_LE(feet.x, 2.0f - teacher.radius);
    EXPECT_LE(feet.z, 2.0f - teacher.radius);
    EXPECT_GT(feet.x, 1.4f);
    EXPECT_GT(feet.z, 1.4f);
}

TEST_F(CharacterControllerTest, LandsOnTheFloorUnderGravityAndStaysGrounded) {
    Box("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    auto& teacher = Character({0.0f, 3.0f, 0.0f});
    Fall(teacher, 30);
    EXPECT_FALSE(teacher.isGrounded());
    EXPECT_GT(Feet(teacher).y, 0.5f);
    Fall(teacher, 60);
    EXPECT_TRUE(teacher.isGrounded());
    EXPECT_NEAR(Feet(teacher).y, teacher.skinWidth, 0.005f);
    // Pressed down frame after frame, it neither sinks nor lifts off.
    Fall(teacher, 120);
    EXPECT_TRUE(teacher.isGrounded());
    EXPECT_NEAR(Feet(teacher).y, teacher.skinWidth, 0.005f);
    EXPECT_NEAR(velocityY, -2.0f - 9.81f * dt, 1e-4f);
}

TEST_F(CharacterControllerTest, WalkingOnFromTheGroundFollowsItDownAStepButNotALedge) {
    Box("Floor", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    Box("Step", {4.0f, -0.7f, 0.0f}, {4.0f, 1.0f, 4.0f});
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    teacher.Move({0.0f, -0.1f, 0.0f});
    ASSERT_TRUE(teacher.isGrounded());
    // Level walking, with no downward part at all, stays on the ground.
    teacher.Move({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(teacher.isGrounded());
    // Down the step of 0.2 onto the lower floor.
    teacher.Move({2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(teacher.isGrounded());
    EXPECT_NEAR(Feet(teacher).y, -0.2f + teacher.skinWidth, 0.005f);
    // Off its far edge there is nothing within a step: it walks out into the air.
    teacher.Move({4.0f, 0.0f, 0.0f});
    EXPECT_FALSE(teacher.isGrounded());
    EXPECT_NEAR(Feet(teacher).y, -0.2f + teacher.skinWidth, 0.005f);
    // From the air nothing is followed down.
    teacher.Move({-3.5f, 0.0f, 0.0f});
    EXPECT_FALSE(teacher.isGrounded());
}

TEST_F(CharacterControllerTest, StepsOverALowRail) {
    Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    Box("Rail", {2.0f, 0.1f, 0.0f}, {0.05f, 0.2f, 10.0f});
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 40; ++i) teacher.Move({0.1f, -0.05f, 0.0f});
    EXPECT_GT(Feet(teacher).x, 3.0f);
    EXPECT_NEAR(Feet(teacher).y, teacher.skinWidth, 0.005f);
}

struct StepCase {
    float height;
    bool climbs;  // by the default step offset of 0.3
};

class StepTest : public CharacterControllerTest,
                 public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, WalksUpStepsNoHigherThanTheStepOffset) {
    Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    // A platform whose edge is the plane x = 2.
    const float height = GetParam().height;
    Box("Platform", {4.0f, height / 2.0f, 0.0f}, {4.0f, height, 10.0f});
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 30; ++i) teacher.Move({0.1f, -0.05f, 0.0f});
    EXPECT_TRUE(teacher.isGrounded());
    if (GetParam().climbs) {
        EXPECT_NEAR(Feet(teacher).y, height + teacher.skinWidth, 0.005f);
        EXPECT_GT(Feet(teacher).x, 2.5f);
    } else {
        EXPECT_NEAR(Feet(teacher).y, teacher.skinWidth, 0.005f);
        EXPECT_LT(Feet(teacher).x, 2.0f - teacher.radius);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, StepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.25f, true},
                                           StepCase{0.4f, false}, StepCase{1.0f, false}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.height * 100)) +
                                    "Centimetres";
                         });

TEST_F(CharacterControllerTest, ALongFrameDoesNotPassThroughAThinWall) {
    Box("Floor", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
    Box("Thin wall", {5.0f, 1.0f, 0.0f}, {0.02f, 4.0f, 20.0f});
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    teacher.Move({100.0f, -0.5f, 0.0f});
    EXPECT_LT(Feet(teacher).x, 5.0f - teacher.radius);
    EXPECT_TRUE(teacher.isGrounded());
}

struct SlopeCase {
    float degrees;
    bool floor;  // walkable, by the default slope limit of 45 degrees
};

class SlopeTest : public CharacterControllerTest,
                  public ::testing::WithParamInterface<SlopeCase> {
protected:
    // A floor and a ramp rising towards +x from x = 1.
    void SetUp() override {
        Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        auto& ramp = Box("Ramp", {0.0f, 0.0f, 0.0f}, {20.0f, 0.2f, 10.0f});
        const float radians = glm::radians(GetParam().degrees);
        ramp.transform().localRotation = engine::math::Euler(0.0f, 0.0f, GetParam().degrees);
        ramp.transform().localPosition = {1.0f + 10.0f * std::cos(radians),
                                          10.0f * std::sin(radians), 0.0f};
    }
};

TEST_P(SlopeTest, WalksUpFloorSlopesButNotUpWalls) {
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    // Light gravity, so that only the walk itself could lift it up a wall.
    for (int i = 0; i < 60; ++i) teacher.Move({0.05f, -0.01f, 0.0f});
    if (GetParam().floor) {
        EXPECT_GT(Feet(teacher).y, 0.5f);
    } else {
        EXPECT_LT(Feet(teacher).y, 0.05f);
        EXPECT_LT(Feet(teacher).x, 1.5f);
    }
}

TEST_P(SlopeTest, StandsOnFloorSlopesAndSlidesDownWalls) {
    // Dropped onto the ramp, 3 along it.
    const float radians = glm::radians(GetParam().degrees);
    auto& teacher = Character({1.0f + 3.0f * std::cos(radians), 3.0f * std::sin(radians) + 1.0f,
                               0.0f});
    const float startX = Feet(teacher).x;
    Fall(teacher, 120);
    if (GetParam().floor) {
        EXPECT_TRUE(teacher.isGrounded());
        EXPECT_NEAR(Feet(teacher).x, startX, 0.01f);
    } else {
        EXPECT_LT(Feet(teacher).x, startX - 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeTest,
                         ::testing::Values(SlopeCase{20.0f, true}, SlopeCase{40.0f, true},
                                           SlopeCase{60.0f, false}, SlopeCase{85.0f, false}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.degrees)) +
                                    "Degrees";
                         });

TEST_F(CharacterControllerTest, StartedInsideAWallItIsPushedOut) {
    Box("Wall", {2.5f, 1.0f, 0.0f}, {1.0f, 4.0f, 20.0f});
    auto& teacher = Character({1.8f, 0.0f, 0.0f});
    teacher.Move({0.0f, 0.0f, 0.1f});
    EXPECT_LE(Feet(teacher).x, 2.0f - teacher.radius);
    EXPECT_NEAR(Feet(teacher).z, 0.1f, 0.005f);
}

TEST_F(CharacterControllerTest, SwitchedOffItIsPlacedByHandAndMeetsNothing) {
    Box("Wall", {2.5f, 1.0f, 0.0f}, {1.0f, 4.0f, 20.0f});
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    auto& other = Character({-3.0f, 0.0f, 0.0f});
    teacher.SetEnabled(false);
    teacher.transform().SetPosition({-3.0f, 0.0f, 5.0f});
    engine::LogCapture log;
    teacher.Move({0.0f, 0.0f, -10.0f});
    teacher.Move({0.0f, 0.0f, -10.0f});
    EXPECT_EQ(Feet(teacher), Vec3(-3.0f, 0.0f, 5.0f));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.ContainsFragment("switched-off character controller of 'Teacher'"));
    // The other character walks through where it stands; a ray passes there too.
    other.Move({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(Feet(other).z, 10.0f, 1e-4f);
    EXPECT_FALSE(engine::Physics::Raycast({{-3.0f, 1.0f, 8.0f}, {0.0f, 0.0f, -1.0f}}, 5.0f));
    // Back on, it collides from where it was put.
    teacher.SetEnabled(true);
    teacher.Move({10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Feet(teacher).x, 2.0f - teacher.radius - teacher.skinWidth, 0.005f);
    EXPECT_NEAR(Feet(teacher).z, 5.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, MeetsOtherCharactersAndNotTriggers) {
    auto& trigger = Box("Door", {2.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 2.0f});
    trigger.isTrigger = true;
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    auto& student = Character({6.0f, 0.0f, 0.0f});
    teacher.Move({10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Feet(teacher).x, 6.0f - 2.0f * teacher.radius - teacher.skinWidth, 0.005f);
    EXPECT_EQ(Feet(student).x, 6.0f);
}

TEST_F(CharacterControllerTest, AMoveByNotANumberIsRefusedWithALogLine) {
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    engine::LogCapture log;
    teacher.Move({NAN, 0.0f, 0.0f});
    EXPECT_EQ(Feet(teacher), Vec3(0.0f));
    EXPECT_TRUE(log.ContainsFragment("not a number"));
}

}  // namespace
