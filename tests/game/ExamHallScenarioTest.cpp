// The exam hall as a player meets it, on the real school and the scene's own tuning: every
// seat within the aim's reach, and a whole invigilation from the start button to the result.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/ExamHallTest.h"

namespace {

using game::CheatStudent;

class ExamHallScenarioTest : public test::ExamHallTest {
protected:
    void SetUp() override { BuildSchool(); }

    // The student the view centre rests on, or nullptr.
    CheatStudent* UnderCrossHair() const {
        const auto hit = engine::Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f}),
                                                  aim->rayDistance);
        return hit ? hit->collider->gameObject().GetComponent<CheatStudent>() : nullptr;
    }
};

TEST_F(ExamHallScenarioTest, EveryStudentIsInReachOfTheAimFromTheEyes) {
    Arrive();
    aim->SetEnabled(true);
    ASSERT_GE(manager->students.size(), 12u);
    for (const auto& student : manager->students) {
        SCOPED_TRACE(student->transform().parent()->gameObject().name);
        AimAt(*student);
        RunFrames(1);
        // Inside the limits, not pressed against them.
        EXPECT_LT(std::abs(aim->yawOffset), aim->maxYaw - 0.5f);
        EXPECT_GT(aim->pitchOffset, aim->minPitch);
        EXPECT_LT(aim->pitchOffset, aim->maxPitch - 0.5f);
        EXPECT_EQ(UnderCrossHair(), student.Get());
    }
}

TEST_F(ExamHallScenarioTest, APlayerCatchesFourCheatersAndReadsAPerfectResult) {
    EXPECT_GT(manager->highlightDuration, aim->holdTime + 1.0f)
        << "a player needs a second to find the cheater";
    Arrive(false);
    Tap(Object("HUD/LevelStart/StartButton"));
    ASSERT_TRUE(aim->enabled());
    EXPECT_FALSE(ui->levelStartPanel->activeSelf());
    RestFinger();

    for (int catchNumber = 1; catchNumber <= 4; ++catchNumber) {
        SCOPED_TRACE(catchNumber);
        CheatStudent* cheater = RunUntilCheating();
        ASSERT_NE(cheater, nullptr);
        // A moment to spot the cheater, then the finger brings it under the cross-hair.
        RunSeconds(0.6f);
        ASSERT_TRUE(DragUntilUnderCrossHair(AimPoint(*cheater)));
        ASSERT_EQ(UnderCrossHair(), cheater);
        for (int frame = 0; frame < Frames(3.0f) && !cheater->isCaught; ++frame) RunFrames(1);
        ASSERT_TRUE(cheater->isCaught);
        EXPECT_FLOAT_EQ(ui->progressBarFill->fillAmount(), 0.25f * catchNumber);
    }

    for (int frame = 0; frame < Frames(10.0f) && !ui->levelEndPanel->activeSelf(); ++frame) {
        RunFrames(1);
    }
    ASSERT_TRUE(ui->levelEndPanel->activeSelf());
    EXPECT_EQ(ui->ratingTxt->text, "Perfect");
    EXPECT_EQ(ui->feedBackTxt->text, "4 Students were caught Cheating");
    EXPECT_FALSE(ui->crossHairPanel->activeSelf());
}

// A player who starts holding on the cheater within 2.5 s of the first frame of cheating
// catches it; one who starts a second later does not. Either way a toast says so.
struct HoldStart {
    const char* name;
    float seconds;
    bool catches;
    const char* told;  // the toast that follows
};

class ExamHoldTimingTest : public ExamHallScenarioTest,
                           public testing::WithParamInterface<HoldStart> {};

TEST_P(ExamHoldTimingTest, AHoldStartedInTimeCatches) {
    Arrive();
    StartExam();
    CheatStudent* cheater = Cheater();
    ASSERT_NE(cheater, nullptr);
    // The cue over the head goes with the look.
    const engine::Transform* cue = cheater->transform().Find("CheatCue");
    ASSERT_NE(cue, nullptr);
    EXPECT_TRUE(cue->gameObject().activeSelf());
    EXPECT_FALSE(SomeoneElse(cheater)->transform().Find("CheatCue")->gameObject().activeSelf());
    // Looking elsewhere until the hold starts: the drag lands the frame before it.
    AimAt(*SomeoneElse(cheater));
    RunFrames(Frames(GetParam().seconds) - 1);
    ASSERT_FALSE(cheater->isCaught);
    AimAt(*cheater);
    RunFrames(1);
    ASSERT_EQ(aim->lastStudent.Get(), cheater);
    for (int frame = 0; frame < Frames(4.0f) && cheater->IsHighlighted && !cheater->isCaught;
         ++frame) {
        RunFrames(1);
    }
    EXPECT_EQ(cheater->isCaught, GetParam().catches);
    EXPECT_FALSE(cue->gameObject().activeSelf());
    EXPECT_TRUE(ui->toastBg->activeSelf());
    RunSeconds(0.5f);
    EXPECT_EQ(ui->toastText->text, GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(Starts, ExamHoldTimingTest,
                         testing::Values(HoldStart{"At2_4s", 2.4f, true, "Caught cheating!"},
                                         HoldStart{"At3_4s", 3.4f, false,
                                                   "Missed! Hold the ring on the cheater"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
