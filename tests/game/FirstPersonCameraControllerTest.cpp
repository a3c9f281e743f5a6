#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/math/Rotation.h"
#include "game/avatar/FirstPersonCameraController.h"
#include "support/ExpectNear.h"
#include "support/SceneTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::FirstPersonCameraController;

class FirstPersonCameraTest : public test::SceneTest {
protected:
    FirstPersonCameraTest() {
        teacher = &scene.CreateObject("Teacher").transform();
        teacher->localRotation = engine::math::Euler(0.0f, 30.0f, 0.0f);
        // Apart from the body, so turning the teacher leaves the point where it is.
        head = &scene.CreateObject("Head").transform();
        head->localPosition = {0.0f, 1.7f, 0.1f};
        look = &scene.CreateObject("Main Camera").AddComponent<FirstPersonCameraController>();
        look->player = *teacher;
        look->headTarget = *head;
    }

    // A drag of `steps` moves by `step` pixels each, from `from`, one move a frame.
    void Drag(Vec2 from, Vec2 step, int steps, int finger = 0) {
        script.Press(from, finger).Wait();
        for (int i = 0; i < steps; ++i) {
            from += step;
            script.MoveTo(from, finger).Wait();
        }
        script.Release(finger).Wait();
        RunFrames(steps + 3);
    }

    engine::Transform* teacher = nullptr;
    engine::Transform* head = nullptr;
    FirstPersonCameraController* look = nullptr;
    engine::ScriptedInput script;
};

TEST_F(FirstPersonCameraTest, StartsFromTheTeachersHeadingLevelAndKeepsItsAnglesWhenSwitchedBackOn) {
    look->SetEnabled(false);
    RunFrames(2);
    teacher->localRotation = engine::math::Euler(0.0f, 75.0f, 0.0f);
    look->SetEnabled(true);
    RunFrames(1);
    EXPECT_NEAR(look->yaw, 75.0f, 1e-3f);
    EXPECT_FLOAT_EQ(look->pitch, 0.0f);

    look->yaw = 120.0f;
    look->pitch = 10.0f;
    look->SetEnabled(false);
    RunFrames(1);
    look->SetEnabled(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(look->yaw, 120.0f);
    EXPECT_FLOAT_EQ(look->pitch, 10.0f);
}

TEST_F(FirstPersonCameraTest, OnlyAMovingFirstTouchOnTheRightHalfLooks) {
    RunFrames(1);
    // From the joystick's half across to the right: never looks.
    Drag({400.0f, 500.0f}, {100.0f, 0.0f}, 10);
    EXPECT_NEAR(look->yaw, 30.0f, 1e-4f);
    // Held still on the right half.
    script.Press({1500.0f, 500.0f}).Wait(10).Release();
    RunFrames(12);
    EXPECT_NEAR(look->yaw, 30.0f, 1e-4f);
    // Right, then back over the middle: looks only while on the right half.
    Drag({1400.0f, 500.0f}, {-300.0f, 0.0f}, 3);
    EXPECT_NEAR(look->yaw, 30.0f - 300.0f * 0.15f, 1e-3f);
}

TEST_F(FirstPersonCameraTest, ASecondFingerOnTheRightDoesNotLookWhileTheFirstHoldsTheJoystick) {
    RunFrames(1);
    script.Press({300.0f, 300.0f}, 0).Wait();
    Drag({1500.0f, 500.0f}, {40.0f, 20.0f}, 5, 1);
    EXPECT_NEAR(look->yaw, 30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(look->pitch, 0.0f);
}

// The habit panel switches the look off while the stick is held; the finger lifts meanwhile, and
// the next drag on the right (a mouse, or a phone reusing the id) must look.
TEST_F(FirstPersonCameraTest, AJoystickFingerThatLiftsWhileTheLookIsOffDoesNotSwallowTheNextDrag) {
    RunFrames(1);
    script.Press({300.0f, 300.0f}).Wait();
    RunFrames(2);
    look->SetEnabled(false);
    script.Release().Wait();
    RunFrames(3);
    look->SetEnabled(true);
    Drag({1400.0f, 500.0f}, {20.0f, 0.0f}, 5);
    EXPECT_NEAR(look->yaw, 30.0f + 100.0f * 0.15f, 1e-3f);
}

struct PitchCase {
    const char* name;
    float dragUp;  // pixels, negative down
    float pitch;
};

class FirstPersonPitchTest : public FirstPersonCameraTest,
                             public ::testing::WithParamInterface<PitchCase> {};

TEST_P(FirstPersonPitchTest, DraggingUpLooksUpWithinTheLimits) {
    RunFrames(1);
    Drag({1500.0f, 100.0f}, {0.0f, GetParam().dragUp / 10.0f}, 10);
    EXPECT_NEAR(look->pitch, GetParam().pitch, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, FirstPersonPitchTest,
                         ::testing::Values(PitchCase{"HundredUp", 100.0f, -15.0f},
                                           PitchCase{"FarUp", 900.0f, -60.0f},
                                           PitchCase{"FarDown", -900.0f, 70.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstPersonCameraTest, At60FramesBothRotationsCoverAQuarterOfTheRemainingAngle) {
    teacher->localRotation = engine::math::Identity;
    RunFrames(1);
    look->yaw = 40.0f;
    look->pitch = 20.0f;
    const engine::Quat wantedView = engine::math::Euler(20.0f, 40.0f, 0.0f);
    const float viewBefore = engine::math::Angle(look->transform().rotation(), wantedView);
    const Vec3 placeBefore = look->transform().position();
    RunFrames(1);
    EXPECT_NEAR(engine::math::Yaw(teacher->rotation()), 10.0f, 1e-2f);
    EXPECT_NEAR(engine::math::Angle(look->transform().rotation(), wantedView), viewBefore * 0.75f,
                1e-2f);
    // The head is followed a quarter of the way too.
    test::ExpectNear(look->transform().position(),
                     placeBefore + (head->position() - placeBefore) * 0.25f, 1e-4f);

    loop.RunFrame(1.0f / 15.0f);
    EXPECT_NEAR(engine::math::Angle(look->transform().rotation(), wantedView), 0.0f, 1e-2f);
    EXPECT_NEAR(engine::math::Yaw(teacher->rotation()), 40.0f, 1e-2f);
    test::ExpectNear(look->transform().position(), head->position(), 1e-4f);
}

}  // namespace
