// A worksheet activity as a player plays it on the real school: the level started from its
// panel, four students called with the call control, every sheet marked with drawn ticks and
// crosses, and the result panel read at the end. The answer boxes are also checked against the
// size at which human-drawn marks were measured to read well.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using Activity = game::GameManager::ActivityType;
using ShapeType = game::ShapeType;

// Classroom 2, whose queue ends in the worksheet's own closing view and result panel.
constexpr int Room = 1;

struct Play {
    Activity activity;
    int category;
    std::vector<int> mismarked;  // the sheets marked the wrong way round
    std::string rating, feedback;
};

class WorksheetScenarioTest : public test::WorksheetSchoolTest,
                              public ::testing::WithParamInterface<Play> {};

TEST_P(WorksheetScenarioTest, FourSheetsMarkedWithDrawnMarksEndInTheRatedResult) {
    const Play& play = GetParam();
    ASSERT_TRUE(ArriveFor(play.activity, Room));
    ASSERT_EQ(planner->entryPointIndex, Room);
    ASSERT_EQ(questions->questionCategory, play.category);
    ASSERT_EQ(queue->queueStudents.size(), 4u);

    // The first time in, the tutorial, then the level start.
    ASSERT_TRUE(Tap("HUD/Tutorial/CloseButton"));
    ASSERT_TRUE(Tap("HUD/LevelStart/StartButton"));
    for (int sheet = 0; sheet < 4; ++sheet) {
        SCOPED_TRACE(sheet);
        if (sheet > 0) {
            ASSERT_TRUE(RunUntilShown(ui->studentCallingPanel, 10.0f));
            ASSERT_TRUE(Tap("HUD/StudentCalling/CallButton"));
        }
        ASSERT_TRUE(RunUntilShown(ui->worksheetPanel, 3.0f));
        const bool mismarked = std::ranges::count(play.mismarked, sheet) > 0;
        const std::vector<ShapeType> marks = DeservedMarks(mismarked);
        Mark(marks);
        // Every box read as drawn, green or red, and the sheet graded once.
        for (size_t box = 0; box < marks.size(); ++box) {
            EXPECT_EQ(marking->GetShapeResult(marking->targets[box].Get()), marks[box]);
        }
        EXPECT_TRUE(marking->evaluationStarted);
        EXPECT_EQ(marking->wrongCount, mismarked ? static_cast<int>(marks.size()) : 0);
    }

    ASSERT_TRUE(RunUntilShown(ui->levelEndPanel, 10.0f));
    EXPECT_EQ(ui->ratingTxt->text, play.rating);
    EXPECT_EQ(ui->feedBackTxt->text, play.feedback);
    EXPECT_FALSE(ui->worksheetPanel->activeSelf());
    EXPECT_FALSE(ui->progressBarPanel->activeSelf());
    for (const auto& student : queue->queueStudents) EXPECT_FALSE(student->activeSelf());

    // The rating offer never covers the result card.
    RunSeconds(1.0f);
    EXPECT_EQ(player.Find("RateUsPopup"), nullptr);

    // Continuing leaves the room: the queue is removed and the next activity starts afresh.
    ASSERT_TRUE(Tap("HUD/LevelEnd/ContinueButton"));
    RunFrames(1);
    ASSERT_TRUE(RunUntilShown(ui->fadeScreenPanel, 5.0f, false));
    // Back in the corridor the offer comes up; once it has grown in the player closes it,
    // and it shrinks away.
    RunSeconds(1.0f);
    ASSERT_TRUE(Tap("RateUsPopup/Popup/Panel/CloseButton"));
    for (int frame = 0; frame < 120 && player.Find("RateUsPopup"); ++frame) RunFrames(1);
    ASSERT_EQ(player.Find("RateUsPopup"), nullptr);
    EXPECT_TRUE(queue->queueStudents.empty());
    EXPECT_EQ(questions->totalCorrectCheck, 0);
    EXPECT_EQ(planner->currentActivity, Activity::Hallway);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, WorksheetScenarioTest,
    ::testing::Values(
        Play{Activity::WorksheetA, 0, {}, "Perfect", "4 Worksheets were Checked Correctly"},
        Play{Activity::WorksheetB, 1, {2}, "Perfect", "3 Worksheets were Checked Correctly"},
        Play{Activity::WorksheetC, 2, {0, 3}, "Nice", "2 Worksheets were Checked Correctly"}),
    [](const auto& info) { return game::GameManager::ToString(info.param.activity); });

using WorksheetBoxTest = test::WorksheetSchoolTest;

TEST_F(WorksheetBoxTest, AMarkFillingMostOfABoxMeasuresWhatHumanMarksAreReadBestAt) {
    // A finger needs a box of 180 canvas units; a mark over 70 % of it should measure 80 to
    // 100 of the drawing area's units, where drawn ticks were read best.
    const engine::RectTransform& area = *marking->drawArea;
    for (const auto* boxes : {&questions->statementQuestionCheckBox,
                              &questions->drawingQuestionCheckBox,
                              &questions->sideImgQuestionCheckBox}) {
        ASSERT_FALSE(boxes->empty());
        for (const auto& box : *boxes) {
            SCOPED_TRACE(box->gameObject().name);
            const engine::Vec2 size = box->rectTransform()->sizeDelta;
            EXPECT_GE(std::min(size.x, size.y), 180.0f);
            EXPECT_TRUE(box->gameObject().activeSelf());
            EXPECT_TRUE(box->raycastTarget);
            const float mark = 0.7f * std::min(size.x, size.y) / area.transform().localScale.x;
            EXPECT_GE(mark, 80.0f);
            EXPECT_LE(mark, 100.0f);
        }
    }
}

}  // namespace
