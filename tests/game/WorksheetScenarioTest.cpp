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

// The loading screen's time, after which the menus open.
constexpr float LoadingSeconds = 5.1f;
// Classroom 2, whose queue ends in the worksheet's own closing view and result panel.
constexpr int Room = 1;

struct Play {
    Activity activity;
    int category;
    std::vector<int> mismarked;  // the sheets marked the wrong way round
    std::string rating, feedback;
};

class WorksheetScenarioTest : public test::WorksheetSchoolTest,
                              public ::testing::WithParamInterface<Play> {
protected:
    // The day planner lights the room for the activity, the teacher arrives (the students are
    // spawned, the level-start panel is up) and the menus are out of the way.
    void Arrive(Activity activity) {
        RunSeconds(LoadingSeconds);
        for (const auto& panel : {ui->mainMenuPanel, ui->characterSelectionPanel,
                                  ui->tutorialPanel, ui->joyStickPanel, ui->activityPanel}) {
            if (panel) panel->SetActive(false);
        }
        planner->todayActivities = {activity, Activity::Hallway, Activity::Cheating};
        planner->currentActivityIndex = 0;
        planner->availableRoomIndexes = {Room};
        planner->activityRoomMap.clear();
        planner->academicRoomCount = 0;
        planner->StartNextActivity();
        queue->SpawnQueueStudents();
        ui->levelStartPanel->SetActive(true);
        RunFrames(1);
    }

    // Runs frames until `shown` is active, for at most `seconds`; whether it came.
    bool RunUntilShown(const engine::Ref<engine::GameObject>& shown, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (shown && shown->activeSelf()) return true;
            RunFrames(1);
        }
        return shown && shown->activeSelf();
    }

    // Taps the widget at `path` where it is drawn; false when it is not on screen.
    bool Tap(const std::string& path) {
        if (!player.TapWidget(path)) return false;
        while (!player.input().finished()) RunFrames(1);
        return true;
    }
};

TEST_P(WorksheetScenarioTest, FourSheetsMarkedWithDrawnMarksEndInTheRatedResult) {
    const Play& play = GetParam();
    Arrive(play.activity);
    ASSERT_EQ(planner->entryPointIndex, Room);
    ASSERT_EQ(questions->questionCategory, play.category);
    ASSERT_EQ(queue->queueStudents.size(), 4u);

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
