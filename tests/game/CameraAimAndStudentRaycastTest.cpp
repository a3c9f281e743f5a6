// The exam hall's aim on the real school: dragging the view, the centre ray on students, the
// hold, the catch and the zoom, with the class's own tuning.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "support/ExamHallTest.h"

namespace {

using engine::Vec2;
using game::CheatStudent;

// Starts each test in the exam hall with the class's own tuning, and the expected numbers follow
// from it: two seconds of hold at 60 frames to the second.
class CameraAimAndStudentRaycastTest : public test::ExamHallTest {
protected:
    void SetUp() override { ArriveWithTheClassTuning(); }

    // This is a running total, so a test that cares about one event takes the difference around
    // it.
    int OneShots() const { return audio->sfxAudioSource->oneShotCount(); }
    float Ring() const { return aim->holdFillImage->fillAmount(); }
};

struct AimStep {
    const char* what;
    Vec2 drag;  // pixels, right and up
    float yaw, pitch;
};

TEST_F(CameraAimAndStudentRaycastTest, DraggingTurnsTheViewWithinItsLimitsAndBackAtOnce) {
    // Each row starts where the last one ended, at 0.15 degrees per pixel. Drag past a limit is
    // thrown away, not saved up: after 140 pixels right, 10 back give 15 - 1.5 = 13.5 at once.
    // Positive pitch looks down, so the last row goes from -15 and -8 to -15 + 9 = -6 and -8 + 3 =
    // -5.
    const AimStep steps[] = {
        {"100 pixels right turn 15 degrees, the limit", {100, 0}, 15.0f, 0.0f},
        {"further right changes nothing", {40, 0}, 15.0f, 0.0f},
        {"back left turns at once", {-10, 0}, 13.5f, 0.0f},
        {"far left stops at the other limit", {-400, 0}, -15.0f, 0.0f},
        {"dragging down looks down to its limit", {0, -200}, -15.0f, 10.0f},
        {"dragging up looks up to its limit", {0, 300}, -15.0f, -8.0f},
        {"both at once", {60, -20}, -6.0f, -5.0f},
    };
    aim->SetEnabled(true);
    StartExam();
    RunFrames(1);
    for (const AimStep& step : steps) {
        SCOPED_TRACE(step.what);
        Drag(step.drag);
        RunFrames(1);
        EXPECT_NEAR(aim->yawOffset, step.yaw, 1e-4f);
        EXPECT_NEAR(aim->pitchOffset, step.pitch, 1e-4f);
        EXPECT_LT(engine::math::Angle(camera->transform().localRotation,
                                      engine::math::Euler(step.pitch, step.yaw, 0.0f)),
                  1e-2f);
    }
    // A finger resting still turns nothing.
    RunFrames(3);
    EXPECT_NEAR(aim->yawOffset, -6.0f, 1e-4f);
}

TEST_F(CameraAimAndStudentRaycastTest, ANonCheatingStudentGivesNoSoundNoRingAndNoZoom) {
    StartExam();
    CheatStudent* cheater = Cheater();
    ASSERT_NE(cheater, nullptr);
    // A full second on an innocent student is half the hold time, long enough for a wrongly
    // started ring or zoom to show.
    AimAt(*SomeoneElse(cheater));
    RunSeconds(1.0f);
    EXPECT_EQ(OneShots(), 0);
    EXPECT_EQ(Ring(), 0.0f);
    EXPECT_EQ(aim->holdTimer, 0.0f);
    EXPECT_FALSE(aim->isRayHittingStudent);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 0.5f);

    // The cheater does, from the first frame on it.
    AimAt(*cheater);
    RunFrames(1);
    EXPECT_EQ(OneShots(), 1);
    EXPECT_TRUE(aim->isRayHittingStudent);
    EXPECT_NEAR(Ring(), (1.0f / 60.0f) / aim->holdTime, 1e-5f);
}

TEST_F(CameraAimAndStudentRaycastTest, MovingOffTheCheaterAndBackStartsTheHoldFromZero) {
    StartExam();
    CheatStudent* cheater = Cheater();
    ASSERT_NE(cheater, nullptr);
    AimAt(*cheater);
    RunSeconds(1.0f);
    EXPECT_NEAR(aim->holdTimer, 1.0f, 1e-3f);
    EXPECT_NEAR(Ring(), 0.5f, 1e-3f);

    AimAt(*SomeoneElse(cheater));
    RunFrames(1);
    EXPECT_EQ(aim->holdTimer, 0.0f);
    EXPECT_EQ(Ring(), 0.0f);
    EXPECT_FALSE(aim->lastStudent);

    AimAt(*cheater);
    RunFrames(1);
    // The timer holds one frame's time, not a second and a frame, so nothing of the first hold was
    // kept.
    EXPECT_NEAR(aim->holdTimer, 1.0f / 60.0f, 1e-6f);
    EXPECT_EQ(aim->lastStudent.Get(), cheater);
}

TEST_F(CameraAimAndStudentRaycastTest, OnlyTheFourthCatchFillsTheBarAndPlaysTheBellsAndSound) {
    StartExam();
    for (int catchNumber = 1; catchNumber <= 4; ++catchNumber) {
        SCOPED_TRACE(catchNumber);
        CheatStudent* cheater = RunUntilCheating();
        ASSERT_NE(cheater, nullptr);
        AimAt(*cheater);
        // The hold of two seconds needs 120 frames, so 119 stop one short. The sounds are counted
        // at that point, which leaves out the one played when the hold began.
        RunFrames(119);
        ASSERT_FALSE(cheater->isCaught);
        const int soundsBefore = OneShots();
        RunFrames(1);
        ASSERT_TRUE(cheater->isCaught);
        // With the collider off, the ray can no longer find the caught student.
        EXPECT_FALSE(cheater->gameObject().GetComponent<engine::CapsuleCollider>()->enabled());
        EXPECT_EQ(manager->totalCheater, 4 - catchNumber);
        EXPECT_FLOAT_EQ(ui->progressBarFill->fillAmount(), 0.25f * catchNumber);
        const bool last = catchNumber == 4;
        EXPECT_EQ(ui->rightBellSeq.IsActive(), last);
        EXPECT_EQ(ui->leftBellSeq.IsActive(), last);
        EXPECT_EQ(OneShots() - soundsBefore, last ? 1 : 0);
        EXPECT_EQ(Ring(), 0.0f);
    }
}

TEST_F(CameraAimAndStudentRaycastTest, NoHoldStartsWithinTwoTenthsOfASecondOfACatch) {
    StartExam();
    CheatStudent* first = CatchNextCheater();
    ASSERT_TRUE(first && first->isCaught);
    EXPECT_TRUE(aim->holdCompleted);
    // Another cheater at once, aimed at from the next frame.
    CheatStudent* next = SomeoneElse(first);
    // The next cheater is set by hand without a wait, so only the pause after the catch can keep
    // the timer at zero. Twelve frames are the 0.2 seconds; the thirteenth lifts the pause and
    // already counts 1/60.
    next->Highlight();
    manager->currentStudent = next;
    AimAt(*next);
    RunFrames(12);
    EXPECT_EQ(aim->holdTimer, 0.0f);
    EXPECT_EQ(Ring(), 0.0f);
    RunFrames(1);
    EXPECT_FALSE(aim->holdCompleted);
    EXPECT_NEAR(aim->holdTimer, 1.0f / 60.0f, 1e-6f);
}

TEST_F(CameraAimAndStudentRaycastTest, TheViewZoomsToFortyWhileHoldingAndBackToSixty) {
    StartExam();
    CheatStudent* cheater = Cheater();
    ASSERT_NE(cheater, nullptr);
    AimAt(*cheater);
    // From 60 the first frame covers 20 * 5 / 60, about 1.67 degrees, which gives 58.33. The steps
    // shrink with the way left, so the value nears 40 without quite getting there, hence the
    // tolerance of half a degree later.
    const float before = camera->fieldOfView;
    RunFrames(1);
    // A fifth per second of the way left, each frame.
    EXPECT_NEAR(camera->fieldOfView, before + (40.0f - before) * 5.0f / 60.0f, 1e-3f);
    RunSeconds(1.5f);
    EXPECT_NEAR(camera->fieldOfView, 40.0f, 0.5f);
    // One frame, 1.5 seconds and 0.5 seconds add up to 121 frames, enough for the catch at 120.
    RunSeconds(0.5f);
    ASSERT_TRUE(cheater->isCaught);
    RunSeconds(1.5f);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 0.5f);
}

TEST_F(CameraAimAndStudentRaycastTest, TheRingAimsNotOnlyItsCentreButNeverFarFromTheCheater) {
    StartExam();
    CheatStudent* cheater = Cheater();
    ASSERT_NE(cheater, nullptr);
    const struct {
        const char* what;
        float sideways;  // metres beside the head
        bool holds;
    } aims[] = {
        {"the centre beside the body, the ring over it", 0.4f, true},
        {"the ring clear of the body", 1.6f, false},
    };
    // Null covers both a ray that hits nothing and one that hits something other than a student.
    const auto studentAtCentre = [&]() -> CheatStudent* {
        const auto centre = engine::Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f}),
                                                     aim->rayDistance);
        return centre ? centre->collider->gameObject().GetComponent<CheatStudent>() : nullptr;
    };
    for (const auto& aimed : aims) {
        SCOPED_TRACE(aimed.what);
        // Beside the cheater where the centre finds no neighbour: to a side, or above.
        for (const engine::Vec3 side : {engine::Vec3(1, 0, 0), engine::Vec3(-1, 0, 0),
                                        engine::Vec3(0, 1, 0)}) {
            AimAt(AimPoint(*cheater) + side * aimed.sideways);
            RunFrames(2);
            if (!studentAtCentre()) break;
        }
        // The centre must find no student at all, so a hold in the first row can come only from
        // the ring around it.
        ASSERT_EQ(studentAtCentre(), nullptr);
        EXPECT_EQ(aim->lastStudent.Get() == cheater, aimed.holds);
        EXPECT_EQ(aim->holdTimer > 0.0f, aimed.holds);
    }
}

}  // namespace
