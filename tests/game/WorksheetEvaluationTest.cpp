// Evaluating a marked sheet in the real school: the counts, the grade stamp, the sounds, the
// remark, the hand-back at 2.7 s and the activity's result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/PlayerMovement.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using engine::GameObject;
using ShapeType = game::ShapeType;
constexpr ShapeType Tick = ShapeType::CheckMark;
constexpr ShapeType X = ShapeType::Cross;

class EvaluationTest : public test::WorksheetSchoolTest {
protected:
    // A student at the desk with the sheet open, the sheet's answers right or wrong as given.
    void HandOver(int category, const std::vector<bool>& answersRight) {
        EnterRoom(0, category);
        planner->StartLevel();
        RunSeconds(2.0f);
        for (size_t i = 0; i < answersRight.size(); ++i) {
            if (category == 0) questions->statementUiText[i].isCorrect = answersRight[i];
            if (category == 1) questions->drawingQuestions[questions->drawingAssign].isCorrect = answersRight[i];
            if (category == 2) questions->sideImgUi[i].isCorrect = answersRight[i];
        }
    }

    engine::Image& Stamp() { return *questions->gradesImageComponent->GetComponent<engine::Image>(); }
};

struct Sheet {
    std::string name;
    int category;
    std::vector<bool> answersRight;
    std::vector<ShapeType> marks;
    int correct, wrong, ticks;
    std::string gradeLine, gradeSprite;
    bool badMarking, isWrong;
};

class SheetEvaluationTest : public EvaluationTest, public ::testing::WithParamInterface<Sheet> {};

TEST_P(SheetEvaluationTest, ScoresTheMarksGradesTheTicksAndRemarksOnTheMarking) {
    const Sheet& sheet = GetParam();
    HandOver(sheet.category, sheet.answersRight);
    // Only the sound the marking deserves may play.
    (sheet.badMarking ? audio->correctMarkSound : audio->badMarkingSound) = nullptr;
    const int badSheetsBefore = questions->totalCorrectCheck;
    engine::LogCapture log;
    Mark(sheet.marks);
    RunFrames(1);

    EXPECT_EQ(questions->correctCount, sheet.correct);
    EXPECT_EQ(questions->wrongCount, sheet.wrong);
    EXPECT_EQ(questions->checkMarkCount, sheet.ticks);
    EXPECT_EQ(questions->isWrong, sheet.isWrong);
    EXPECT_TRUE(log.Contains(std::to_string(sheet.ticks) + " check mark", engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("Final Result \u2192 Correct: " + std::to_string(sheet.correct) +
                                 ", Wrong: " + std::to_string(sheet.wrong),
                             engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains(sheet.gradeLine, engine::LogLevel::Info));
    EXPECT_EQ(Stamp().sprite, sheet.gradeSprite);
    EXPECT_TRUE(Stamp().gameObject().activeSelf());
    EXPECT_EQ(audio->sfxAudioSource->oneShotCount(), 1);
    EXPECT_EQ(questions->totalCorrectCheck, badSheetsBefore + (sheet.badMarking ? 1 : 0));

    RunSeconds(0.2f);
    EXPECT_EQ(ui->badMarking->activeSelf(), sheet.badMarking);
    EXPECT_EQ(ui->perfectMarking->activeSelf(), !sheet.badMarking);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetEvaluationTest,
    ::testing::Values(
        Sheet{"RightWrongRightMarkedTickCrossTick", 0, {true, false, true}, {Tick, X, Tick}, 3, 0, 2,
              "B Grade", "GradeB", false, true},
        Sheet{"RightWrongRightMarkedThreeTicks", 0, {true, false, true}, {Tick, Tick, Tick}, 2, 1, 3,
              "A Grade", "GradeA", true, false},
        Sheet{"SideImagesAllWrongMarkedOneTick", 2, {false, false, false}, {X, Tick, X}, 2, 1, 1,
              "C Grade", "GradeC", true, true},
        Sheet{"SideImagesMarkedAllCrosses", 2, {false, false, false}, {X, X, X}, 3, 0, 0,
              "F Grade", "GradeF", false, true},
        Sheet{"RightDrawingTicked", 1, {true}, {Tick}, 1, 0, 1, "A Grade", "GradeA", false, false},
        Sheet{"RightDrawingCrossed", 1, {true}, {X}, 0, 1, 0, "F Grade", "GradeF", true, true},
        Sheet{"WrongDrawingCrossed", 1, {false}, {X}, 1, 0, 0, "F Grade", "GradeF", false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(EvaluationTest, FourTicksOnAFourBoxSheetStampTheSpriteItHadWithoutAGradeLine) {
    HandOver(0, {true, true, true});
    questions->statementUiText.push_back({});
    questions->statementUiText.back().isCorrect = true;
    marking->targets.push_back(questions->drawingQuestionCheckBox[0]);
    Stamp().sprite = "GradeC";
    engine::LogCapture log;
    Mark({Tick, Tick, Tick, Tick});
    RunFrames(1);
    EXPECT_EQ(questions->checkMarkCount, 4);
    EXPECT_EQ(questions->correctCount, 4);
    EXPECT_FALSE(log.ContainsFragment("Grade"));
    EXPECT_EQ(Stamp().sprite, "GradeC");
    EXPECT_TRUE(Stamp().gameObject().activeSelf());
}

TEST_F(EvaluationTest, TheRemarkShowsFromPointTwoToOnePointTwoAndTheStudentGoesAtTwoPointSeven) {
    HandOver(0, {true, true, true});
    Mark({Tick, Tick, Tick});
    RunFrames(1);  // the evaluation frame
    engine::Transform& stamp = questions->gradesImageComponent->transform();
    EXPECT_FLOAT_EQ(stamp.localScale.x, 2.0f);
    const float tilt = stamp.localEulerAngles().z;
    EXPECT_TRUE(tilt <= 10.0f || tilt >= 350.0f) << tilt;

    RunFrames(11);
    EXPECT_FALSE(ui->perfectMarking->activeSelf());
    RunFrames(1);
    EXPECT_TRUE(ui->perfectMarking->activeSelf());
    RunFrames(59);
    EXPECT_TRUE(ui->perfectMarking->activeSelf());
    RunFrames(1);
    EXPECT_FALSE(ui->perfectMarking->activeSelf());
    EXPECT_FALSE(ui->badMarking->activeSelf());

    // The stamp's 1.78 s: grown, squashed, settled, held and shrunk away.
    RunFrames(106 - 72);
    EXPECT_TRUE(stamp.gameObject().activeSelf());
    RunFrames(1);
    EXPECT_FALSE(stamp.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(stamp.localScale.x, 0.0f);

    RunFrames(161 - 107);
    EXPECT_TRUE(ui->worksheetPanel->activeSelf());
    EXPECT_TRUE(marking->evaluationStarted);
    RunFrames(1);
    EXPECT_FALSE(ui->worksheetPanel->activeSelf());
    // Cleared for the next sheet.
    EXPECT_FALSE(marking->evaluationStarted);
    EXPECT_EQ(marking->GetShapeResult(marking->targets[0].Get()), ShapeType::None);
}

TEST_F(EvaluationTest, ASheetIsEvaluatedOnceUntilItIsCleared) {
    HandOver(0, {true, true, true});
    Mark({Tick, Tick, Tick});
    RunFrames(1);
    engine::LogCapture log;
    // Marked again before the student has gone: no second evaluation.
    Mark({X, X, X});
    RunFrames(2);
    EXPECT_FALSE(log.ContainsFragment("Final Result"));
    EXPECT_EQ(questions->correctCount, 3);
}

struct Result {
    int badSheets;
    std::string rating;
    int face;  // 0 happy, 1 sad
};

class ResultTest : public EvaluationTest, public ::testing::WithParamInterface<Result> {};

TEST_P(ResultTest, RatesTheActivityByTheSheetsMarkedWithoutAWrongMark) {
    auto& teacher = scene.CreateObject("Teacher").AddComponent<game::CharacterSelection>();
    const auto happy = std::make_shared<engine::Material>("Happy", engine::Color{1.0f});
    const auto sad = std::make_shared<engine::Material>("Sad", engine::Color{1.0f});
    teacher.teacherExpression = {happy, sad};
    questions->characterSelection = &teacher;
    GameObject& face = scene.CreateObject("TeacherFace");
    face.AddComponent<engine::MeshRenderer>();
    questions->playerMovement->faceMaterial = face;
    ui->ratingTxt->text = "before";
    planner->currentActivityIndex = 2;

    questions->totalCorrectCheck = GetParam().badSheets;
    questions->LoadQAResult();
    const int score = 4 - GetParam().badSheets;
    EXPECT_EQ(ui->feedBackTxt->text, std::to_string(score) + " Worksheets were Checked Correctly");
    EXPECT_EQ(ui->ratingTxt->text, GetParam().rating);
    EXPECT_EQ(face.GetComponent<engine::MeshRenderer>()->sharedMaterial(), GetParam().face == 0 ? happy : sad);
    EXPECT_EQ(ui->dayProgress[1]->color, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(Scores, ResultTest,
                         ::testing::Values(Result{4, "Oops", 1}, Result{3, "Nice", 1},
                                           Result{2, "Nice", 0}, Result{1, "Perfect", 0},
                                           Result{0, "Perfect", 0}),
                         [](const auto& info) { return "BadSheets" + std::to_string(info.param.badSheets); });

}  // namespace
