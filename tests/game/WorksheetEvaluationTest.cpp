// Grading a marked worksheet: the player's marks against the answers, the grade stamp, the
// remark and the hand-back, with the sheet marked by a scripted finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/presentation/GameUiManager.h"
#include "game/worksheet/QueueStudentManager.h"
#include "support/MarkingSurfaceTest.h"

namespace {

using engine::LogLevel;
using game::ShapeType;
using game::Stroke;

using test::marks::fall;
using test::marks::rise;
using test::marks::tick;

// Each test sets the answers first, then draws marks box by box; the mark that fills the last
// target starts the evaluation, and its results can be read as soon as the drawing call returns.
// Two results come out separately: the right and wrong counts compare each mark with its answer,
// while the grade looks only at the number of ticks. The remark, the stamp's end and the hand-back
// follow on timers, which the tests meet by counting frames at 60 a second. A test that marks
// several sheets clears the surface between them, since a finished evaluation otherwise blocks the
// next.
enum class Mark { Tick, Cross };

// GoogleTest builds a new fixture for each test, so banks, counters and the stamp start afresh
// between tests but carry over between the cases looped over inside one.
class WorksheetEvaluationTest : public test::MarkingSurfaceTest {
protected:
    WorksheetEvaluationTest() {
        ui = &scene.CreateObject("Ui").AddComponent<game::GameUiManager>();
        ui->perfectMarking = &MakeRect("Perfect").gameObject();
        ui->badMarking = &MakeRect("Bad").gameObject();
        // Both remarks start hidden, so finding one active later shows that the evaluation
        // switched it on.
        ui->perfectMarking->SetActive(false);
        ui->badMarking->SetActive(false);
        ui->worksheetPanel = &MakeRect("Worksheet").gameObject();
        // The student at the desk, whom the hand-back sends away.
        queue = &scene.CreateObject("Queue").AddComponent<game::QueueStudentManager>();
        queue->queueStudents.emplace_back(scene.CreateObject("Student"));
        stamp = &Make<engine::Image>("Stamp");
        // A sprite that no grade uses, so a sheet that sets no grade sprite can be told from one
        // that does.
        stamp->sprite = "Previous";
        stamp->gameObject().SetActive(false);
        questions->gradesImageComponent = &stamp->gameObject();
        // Ordered from best to worst: on a three-box sheet three ticks show GradeA, two GradeB,
        // one GradeC and none GradeF.
        questions->gradeSprites = {"GradeA", "GradeB", "GradeC", "GradeF"};
        surface->wrongRingPrefab = &ring;
        // Told apart by their lengths: half a second and a second and a half.
        audio->correctMarkSound = Sine("Right", 24000);
        audio->badMarkingSound = Sine("Wrong", 72000);
        RunFrames(1);
    }

    // Marks box `box`; the last mark of a sheet leaves the evaluation frame just run.
    void MarkBox(int box, Mark mark) {
        if (mark == Mark::Tick) {
            Draw(box, tick);
        } else {
            // A cross takes two strokes, so a box marked this way is complete only after the
            // second one.
            Draw(box, fall);
            Draw(box, rise);
        }
    }
    void MarkSheet(const std::vector<Mark>& marks) {
        for (size_t box = 0; box < marks.size(); ++box) MarkBox(static_cast<int>(box), marks[box]);
    }
    // A statement (category 0) or side-image (category 2) sheet whose answers are right or
    // wrong as given.
    void Sheet(const std::vector<bool>& answersRight, int category = 0) {
        questions->questionCategory = category;
        // Both banks are replaced on each call and the one not in use is emptied, so no record
        // from an earlier sheet can answer for this one. Any other category leaves both empty.
        questions->statementUiText.assign(category == 0 ? answersRight.size() : 0, {});
        questions->sideImgUi.assign(category == 2 ? answersRight.size() : 0, {});
        for (size_t i = 0; i < answersRight.size(); ++i) {
            if (category == 0) questions->statementUiText[i].isCorrect = answersRight[i];
            if (category == 2) questions->sideImgUi[i].isCorrect = answersRight[i];
        }
    }
    void Only(size_t boxCount) {
        // Dropping the later targets makes the remaining marks enough to complete the sheet; the
        // target data is then set up again to match the shorter list.
        surface->targets.resize(boxCount);
        surface->InitializeTargetData();
    }

    // The constructor gives the surface this member's address, so it must stay a member and not
    // become a local there. The image ignores raycasts, so a ring lying over a box cannot take the
    // finger's touches.
    engine::Template ring{"WrongRing", [](engine::GameObject& root) {
                              root.AddComponent<engine::RectTransform>();
                              root.AddComponent<engine::Image>().raycastTarget = false;
                          }};
    game::GameUiManager* ui = nullptr;
    game::QueueStudentManager* queue = nullptr;
    engine::Image* stamp = nullptr;
};

// The fourth case shows the two results apart: cross, tick, cross against right, wrong, right gets
// all three boxes wrong, yet its single tick still earns a C.
TEST_F(WorksheetEvaluationTest, MarksAreScoredAgainstTheAnswersAndTheGradeCountsTheTicks) {
    struct Case {
        int category;
        std::vector<Mark> marks;
        int correct, wrong, ticks;
        const char* grade;
        const char* sprite;
        bool crossDrawn;
    };
    // Answers right, wrong, right, on a statement sheet and on a side-image sheet.
    const std::vector<Case> cases{
        {0, {Mark::Tick, Mark::Cross, Mark::Tick}, 3, 0, 2, "B Grade", "GradeB", true},
        {0, {Mark::Tick, Mark::Tick, Mark::Tick}, 2, 1, 3, "A Grade", "GradeA", false},
        {0, {Mark::Cross, Mark::Cross, Mark::Cross}, 1, 2, 0, "F Grade", "GradeF", true},
        {0, {Mark::Cross, Mark::Tick, Mark::Cross}, 0, 3, 1, "C Grade", "GradeC", true},
        {2, {Mark::Tick, Mark::Cross, Mark::Tick}, 3, 0, 2, "B Grade", "GradeB", true},
        {2, {Mark::Cross, Mark::Tick, Mark::Tick}, 1, 2, 2, "B Grade", "GradeB", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // A new capture for each case, so a grade logged by an earlier sheet cannot satisfy this
        // one's checks.
        engine::LogCapture log;
        Sheet({true, false, true}, c.category);
        // The counter rises by one for a sheet with at least one wrong box, however many there
        // are. It runs on across the cases, so its change is checked and not its total.
        const int badSheetsBefore = questions->totalCorrectCheck;
        MarkSheet(c.marks);
        EXPECT_EQ(surface->correctCount, c.correct);
        EXPECT_EQ(surface->wrongCount, c.wrong);
        EXPECT_EQ(surface->checkMarkCount, c.ticks);
        EXPECT_EQ(surface->isWrong, c.crossDrawn);
        EXPECT_TRUE(log.Contains(std::to_string(c.ticks) + " check mark", LogLevel::Info));
        EXPECT_TRUE(log.Contains("Final Result → Correct: " + std::to_string(c.correct) +
                                     ", Wrong: " + std::to_string(c.wrong),
                                 LogLevel::Info));
        EXPECT_TRUE(log.Contains(c.grade, LogLevel::Info));
        EXPECT_EQ(stamp->sprite, c.sprite);
        EXPECT_EQ(questions->totalCorrectCheck - badSheetsBefore, c.wrong >= 1 ? 1 : 0);
        // 12 frames are 0.2 s, the moment the remark appears.
        RunFrames(12);
        EXPECT_EQ(ui->perfectMarking->activeSelf(), c.wrong == 0);
        EXPECT_EQ(ui->badMarking->activeSelf(), c.wrong >= 1);
        // A second on, only the bad marking sound is still playing.
        RunFrames(48);
        EXPECT_EQ(audio->sfxAudioSource->oneShotCount(), c.wrong >= 1 ? 1 : 0);
        surface->ClearAllDrawings();
        // With the 60 frames already run this reaches about 4.3 s, past the hand-back at 2.7 s, so
        // no delayed step of this sheet falls into the next case.
        RunFrames(200);
    }
}

TEST_F(WorksheetEvaluationTest, ADrawingSheetGradesItsOneBoxAgainstTheShownDrawing) {
    struct Case {
        bool drawingRight;
        Mark mark;
        const char* grade;
        int correct;
    };
    // With one box the grade follows the mark alone: a tick gives A even where the drawing is
    // wrong and the correct count stays 0.
    const std::vector<Case> cases{{false, Mark::Tick, "A Grade", 0},
                                  {false, Mark::Cross, "F Grade", 1},
                                  {true, Mark::Tick, "A Grade", 1}};
    Only(1);
    questions->questionCategory = 1;
    questions->drawingQuestions.resize(3);
    // Selects the last of the three records, the only one the loop changes, so reading another
    // record would give the wrong count in some case.
    questions->drawingAssign = 2;
    for (const Case& c : cases) {
        engine::LogCapture log;
        questions->drawingQuestions[2].isCorrect = c.drawingRight;
        MarkBox(0, c.mark);
        EXPECT_TRUE(log.Contains(c.grade, LogLevel::Info));
        EXPECT_EQ(surface->correctCount, c.correct);
        surface->ClearAllDrawings();
        RunFrames(200);
    }
}

TEST_F(WorksheetEvaluationTest, FourTicksOnAFourBoxSheetStampTheSheetWithThePreviousSprite) {
    auto& fourth = Make<engine::Image>("Box3", {.position = {0.0f, 300.0f}, .size = {200, 200}},
                                       &sheet->gameObject());
    // The box goes into both lists: the drawing helpers find it by its index in one, and the
    // surface waits for its mark through the other.
    boxes.push_back(&fourth);
    surface->targets.emplace_back(&fourth);
    surface->InitializeTargetData();
    Sheet({true, true, true, true});
    engine::LogCapture log;
    MarkSheet({Mark::Tick, Mark::Tick, Mark::Tick, Mark::Tick});
    EXPECT_EQ(surface->checkMarkCount, 4);
    // Four ticks match none of the grades, so none is logged and the stamp is shown with the
    // sprite it already had.
    EXPECT_FALSE(log.ContainsFragment("Grade"));
    EXPECT_EQ(stamp->sprite, "Previous");
    EXPECT_TRUE(stamp->gameObject().activeSelf());
}

TEST_F(WorksheetEvaluationTest, ShortBanksAndUnknownCategoriesCountTheirBoxesWrong) {
    // Three boxes but the statement records of only two.
    Sheet({true, true});
    // The first two ticks match their records; the third box has no record and counts as wrong,
    // whatever its mark.
    MarkSheet({Mark::Tick, Mark::Tick, Mark::Tick});
    EXPECT_EQ(surface->correctCount, 2);
    EXPECT_EQ(surface->wrongCount, 1);
    RunFrames(200);
    surface->ClearAllDrawings();

    // An empty drawing bank: nothing says what the drawing deserves.
    Only(1);
    questions->questionCategory = 1;
    MarkBox(0, Mark::Tick);
    EXPECT_EQ(surface->wrongCount, 1);
    RunFrames(200);
    surface->ClearAllDrawings();

    // No bank belongs to this category, so the one box left on the sheet counts as wrong.
    questions->questionCategory = 5;
    MarkBox(0, Mark::Tick);
    EXPECT_EQ(surface->correctCount, 0);
    EXPECT_EQ(surface->wrongCount, 1);
}

TEST_F(WorksheetEvaluationTest, TheRemarkTheStampAndTheHandBackFollowTheEvaluationFrame) {
    Sheet({true, true, true});
    MarkSheet({Mark::Tick, Mark::Tick, Mark::Tick});
    EXPECT_TRUE(stamp->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(stamp->transform().localScale.x, 2.0f);

    // Frames add up from the evaluation: 12 make 0.2 s, 72 make 1.2 s, 107 just pass 1.78 s and
    // 162 make 2.7 s. Each step is checked one frame early and again on its frame, so changing one
    // count shifts all the later checks.
    RunFrames(11);
    EXPECT_FALSE(ui->perfectMarking->activeSelf());
    RunFrames(1);  // 0.2 s
    EXPECT_TRUE(ui->perfectMarking->activeSelf());
    RunFrames(59);
    EXPECT_TRUE(ui->perfectMarking->activeSelf());
    RunFrames(1);  // 1.2 s
    EXPECT_FALSE(ui->perfectMarking->activeSelf());
    EXPECT_FALSE(ui->badMarking->activeSelf());

    // The stamp lasts 1.78 s.
    RunFrames(34);
    EXPECT_TRUE(stamp->gameObject().activeSelf());
    RunFrames(1);
    EXPECT_FALSE(stamp->gameObject().activeSelf());

    // Handed back at 2.7 s: the sheet closes and the surface is cleared for the next one.
    RunFrames(54);
    EXPECT_TRUE(ui->worksheetPanel->activeSelf());
    EXPECT_TRUE(surface->evaluationStarted);
    RunFrames(1);  // 2.7 s
    EXPECT_FALSE(ui->worksheetPanel->activeSelf());
    EXPECT_FALSE(surface->evaluationStarted);
    EXPECT_EQ(Result(0), ShapeType::None);
}

TEST_F(WorksheetEvaluationTest, UndoingAndRedrawingAMarkAfterTheEvaluationDoesNotEvaluateAgain) {
    Sheet({true, true, true});
    MarkSheet({Mark::Tick, Mark::Tick, Mark::Tick});
    // Opened after the first evaluation, so that sheet's own result line is not captured.
    engine::LogCapture log;
    surface->ClearLastDrawnTarget();
    MarkBox(2, Mark::Cross);
    EXPECT_EQ(Result(2), ShapeType::Cross);
    RunFrames(2);
    EXPECT_FALSE(log.ContainsFragment("Final Result"));

    // Clearing the whole surface, unlike undoing one mark, lets the next full sheet be evaluated.
    surface->ClearAllDrawings();
    MarkSheet({Mark::Tick, Mark::Tick, Mark::Cross});
    EXPECT_TRUE(log.Contains("Final Result → Correct: 2, Wrong: 1", LogLevel::Info));
}

TEST_F(WorksheetEvaluationTest, EachWronglyMarkedBoxIsRingedWhileTheStampShows) {
    // Right, wrong, right answers marked tick, tick, cross: the last two are marked wrongly.
    Sheet({true, false, true});
    MarkSheet({Mark::Tick, Mark::Tick, Mark::Cross});
    // Must stop the test on failure, since the loop below indexes two rings.
    ASSERT_EQ(surface->wrongRings.size(), 2u);
    for (size_t ring = 0; ring < 2; ++ring) {
        SCOPED_TRACE(ring);
        const engine::Rect drawn =
            surface->wrongRings[ring]->GetComponent<engine::RectTransform>()->ScreenRect();
        // The first box was marked rightly and has no ring, so ring 0 belongs to box 1 and ring 1
        // to box 2.
        const engine::Rect box = boxes[ring + 1]->rectTransform()->ScreenRect();
        EXPECT_NEAR(glm::distance(drawn.center(), box.center()), 0.0f, 0.5f);
        EXPECT_NEAR(drawn.width(), box.width(), 0.5f);
        EXPECT_TRUE(surface->wrongRings[ring]->activeInHierarchy());
    }
    // Gone with the stamp, 1.78 s on.
    RunFrames(106);
    EXPECT_TRUE(stamp->gameObject().activeSelf());
    EXPECT_TRUE(surface->wrongRings.front());
    // 108 frames are 1.8 s, just past the stamp's end.
    RunFrames(2);
    EXPECT_FALSE(stamp->gameObject().activeSelf());
    EXPECT_TRUE(surface->wrongRings.empty());

    // A sheet marked as it deserves rings nothing.
    surface->ClearAllDrawings();
    MarkSheet({Mark::Tick, Mark::Cross, Mark::Tick});
    EXPECT_TRUE(surface->wrongRings.empty());
}

}  // namespace
