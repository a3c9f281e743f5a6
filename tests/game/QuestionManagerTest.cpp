// The question lesson on the real school: answers, judgements, the result and the endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "game/worksheet/QueueQuestionManager.h"
#include "support/ExpectNear.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "support/ClassroomSceneTest.h"

namespace {

using game::QuestionManager;

// Counts only what was asked since the capture was opened, so a question already on the board at
// that point is not included.
int QuestionsAsked(const engine::LogCapture& log) {
    return static_cast<int>(std::ranges::count_if(
        log.lines(), [](const auto& line) { return line.text.starts_with("QUESTION: "); }));
}

class QuestionManagerTest : public test::ClassroomSceneTest {
protected:
    // A bank of one question makes the random pick certain. The used wrong answers are then
    // cleared, so each call starts as a fresh question would.
    void AskOnly(QuestionManager::Question question) {
        questions->questions = {std::move(question)};
        questions->LoadRandomQuestion();
        questions->ResetUsedWrongAnswers();
    }

    // Three wrong answers and one right one: if no wrong answer repeats, the fourth tap has
    // nothing left to give but "4".
    const QuestionManager::Question fourAnswers{"What is 2 + 2?", {"4", "3", "5", "22"}, "4"};
};

TEST_F(QuestionManagerTest, AQuestionWithOnlyItsCorrectAnswerGetsItFirst) {
    // Several seeds, because the choice between right and wrong is random, and with no wrong
    // answer to give, both outcomes have to end in "cat".
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        AskOnly({"Spell cat", {"cat"}, "cat"});
        EXPECT_EQ(questions->GetRandomAnswer(), "cat");
        EXPECT_TRUE(questions->hasGivenCorrectAnswer);
    }
}

// Over many classes: no wrong answer twice, the right one by the fourth tap at the latest,
// and an even chance of it first.
TEST_F(QuestionManagerTest, WrongAnswersComeOnceEachAndTheRightOneByTheFourthTap) {
    int rightFirst = 0, rightFourth = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        AskOnly(fourAnswers);
        std::set<std::string> given;
        int tap = 0;
        std::string answer;
        // The limit of ten taps only ends the loop if the right answer never comes; the checks
        // below then report the seed.
        do {
            answer = questions->GetRandomAnswer();
            ++tap;
            // insert reports false for an answer already in the set, which is how a repeat shows
            // up.
            EXPECT_TRUE(given.insert(answer).second) << "seed " << seed << " gave " << answer;
        } while (answer != "4" && tap < 10);
        ASSERT_EQ(answer, "4") << "seed " << seed;
        ASSERT_LE(tap, 4) << "seed " << seed;
        rightFirst += tap == 1;
        rightFourth += tap == 4;
        // Once it has been handed out, only the unused wrong answers are left, then "4" again.
        if (tap == 1) {
            // The right answer came first, so all three wrong ones are still unused and one of
            // them has to follow.
            EXPECT_NE(questions->GetRandomAnswer(), "4");
        }
    }
    // An even chance gives about 100 of 200. The band of 30 either way is over four standard
    // deviations (about 7 each), and the fixed seeds make the count the same on every run.
    EXPECT_GT(rightFirst, 70);
    EXPECT_LT(rightFirst, 130);
    EXPECT_GT(rightFourth, 5);
}

TEST_F(QuestionManagerTest, EveryNewQuestionStartsWithItsEvenChanceAgain) {
    AskOnly(fourAnswers);
    // Puts the manager in the state a finished question leaves behind. Loading the next one has to
    // clear the flag by itself, without the reset that AskOnly adds.
    questions->hasGivenCorrectAnswer = true;
    questions->usedWrongAnswers = {"3"};
    questions->LoadRandomQuestion();
    EXPECT_FALSE(questions->hasGivenCorrectAnswer);
}

TEST_F(QuestionManagerTest, AnEmptyBankIsReportedAndAsksNothing) {
    questions->questions.clear();
    engine::LogCapture log;
    questions->InitializeClassRoomQuestions();
    EXPECT_TRUE(
        log.Contains("QuestionManager: the question bank is empty", engine::LogLevel::Error));
}

// Accepting three answers: the rating, the face and the result line follow the right ones.
struct Lesson {
    const char* name;
    // Whether each accepted answer was in fact right, in the order they are given.
    bool right[3];
    const char* rating;
    int face;  // 0 happy, 1 sad
    const char* result;

    // GoogleTest finds this by name lookup and prints the case's name in messages instead of the
    // struct's bytes.
    friend void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }
};

class LessonResultTest : public QuestionManagerTest,
                         public ::testing::WithParamInterface<Lesson> {};

TEST_P(LessonResultTest, ThreeAcceptedAnswersFillTheBarAndRateTheLesson) {
    const Lesson& lesson = GetParam();
    Arrive(0);
    StartQuestions();
    EXPECT_TRUE(ui->questionPanel->activeSelf());
    EXPECT_TRUE(ui->progressBarPanel->activeSelf());
    for (bool right : lesson.right) {
        // Read again for every question, since each new one raises its own hands and the students
        // of the last round no longer count.
        auto raised = RaisedHands();
        ASSERT_GE(raised.size(), 3u);
        ASSERT_TRUE(Tap(*raised.front()));
        // Set after the tap, because the tap itself hands out a random answer and would overwrite
        // it.
        questions->lastAnswer =
            right ? questions->currentQuestion.correctAnswer : std::string("not it");
        questions->CorrectAnswer();
        EXPECT_FALSE(ui->answerCheckPanel->activeSelf());
        EXPECT_TRUE(player->canIntract);
        RunFrames(8);
    }
    // The bar counts finished questions and not right answers, so it is full even in the
    // "AllWrong" case.
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(ui->ratingTxt->text, lesson.rating);
    EXPECT_EQ(ui->feedBackTxt->text, lesson.result);
    EXPECT_EQ(TeacherFace(), lesson.face == 0 ? happy : sad);
    EXPECT_FALSE(player->canIntract);
    EXPECT_FALSE(ui->questionPanel->activeSelf());
    EXPECT_FALSE(ui->progressBarPanel->activeSelf());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_TRUE(RaisedHands().empty());
    // The day planner moved on to this activity's mark when it started it.
    const auto& mark = ui->dayProgress[planner->currentActivityIndex - 1];
    EXPECT_EQ(mark->color, game::GameUiManager::dayMarkDone);
}

// One or two right answers share the rating "Nice", but the face turns happy only from two.
// "TwoRight" has a wrong answer in between, so the count matters and not a streak.
INSTANTIATE_TEST_SUITE_P(
    Ratings, LessonResultTest,
    ::testing::Values(
        Lesson{"AllWrong", {false, false, false}, "Oops", 1, "0 Question were Answered Correctly"},
        Lesson{"OneRight", {true, false, false}, "Nice", 1, "1 Question were Answered Correctly"},
        Lesson{"TwoRight", {true, false, true}, "Nice", 0, "2 Question were Answered Correctly"},
        Lesson{"AllRight", {true, true, true}, "Perfect", 0,
               "3 Question were Answered Correctly"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionManagerTest, RejectingWrongAnswersUntilNoHandIsLeftFinishesTheQuestion) {
    Arrive(0);
    StartQuestions();
    const auto raised = RaisedHands();
    ASSERT_EQ(students->studentRaiseHand, static_cast<int>(raised.size()));
    engine::LogCapture log;
    for (size_t i = 0; i < raised.size(); ++i) {
        ASSERT_TRUE(Tap(*raised[i]));
        questions->lastAnswer = "not it";
        questions->InCorrectAnswer();
        EXPECT_FALSE(raised[i]->isHandRaised) << "a rejected student can be tapped again";
        // While another hand is up the question stays open: no progress, no new question, and the
        // remaining students can still answer.
        if (i + 1 < raised.size()) {
            EXPECT_FLOAT_EQ(Fill(), 0.0f) << "a rightly rejected answer gives no progress";
            EXPECT_EQ(QuestionsAsked(log), 0);
            EXPECT_TRUE(raised[i + 1]->isHandRaised);
        }
        EXPECT_FALSE(ui->answerCheckPanel->activeSelf());
        EXPECT_TRUE(player->canIntract);
    }
    // Rejecting the last hand closes the question, which is worth a third of the bar. The next
    // question is logged at once, but its hands go up only over the following frames.
    EXPECT_FLOAT_EQ(Fill(), 0.33333334f);
    EXPECT_EQ(QuestionsAsked(log), 1);
    EXPECT_TRUE(questions->usedWrongAnswers.empty());
    RunFrames(8);
    EXPECT_GE(RaisedHands().size(), 3u) << "the next question raises new hands";
}

TEST_F(QuestionManagerTest, RejectingARightAnswerCostsTheQuestionAndEarnsNothing) {
    Arrive(0);
    StartQuestions();
    ASSERT_TRUE(Tap(*RaisedHands().front()));
    questions->lastAnswer = questions->currentQuestion.correctAnswer;
    engine::LogCapture log;
    questions->InCorrectAnswer();
    EXPECT_TRUE(log.Contains("InCorrect Marking", engine::LogLevel::Info));
    // One wrongly rejected answer closes the question straight away, with other hands still up.
    // The bar moves on by a third while the count of right answers stays at zero.
    EXPECT_FLOAT_EQ(Fill(), 0.33333334f);
    EXPECT_EQ(questions->getCorrectAnswer, 0);
    EXPECT_TRUE(ui->overLayReference->gameObject().activeSelf());
    EXPECT_EQ(ui->overLayReference->sprite, ui->redOverlay);
}

// The ending by room: Classroom 2 hands over to the worksheet camera path, the others turn
// the camera to the teacher themselves.
TEST_F(QuestionManagerTest, TheClassroomTwoEndingTakesTheWorksheetCameraPath) {
    // Rooms are counted from zero, so 1 is Classroom 2.
    Arrive(1);
    StartQuestions();
    engine::Transform& rig = *questions->mainCam;
    const engine::Vec3 before = rig.localPosition;
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // The answer is left as the tap gave it, so the number of right ones varies. That is why
        // the rating below is only checked for not being empty.
        ASSERT_TRUE(Tap(*RaisedHands().front()));
        questions->CorrectAnswer();
        RunFrames(8);
    }
    RunFrames(120);
    EXPECT_FALSE(ui->questionPanel->activeSelf());
    EXPECT_FALSE(ui->progressBarPanel->activeSelf());
    EXPECT_FALSE(ui->ratingTxt->text.empty());
    EXPECT_FALSE(player->canIntract);
    // The worksheet's glide, not the lesson's own closing move, ends on the result.
    game::QueueQuestionManager* sheets = nullptr;
    ASSERT_TRUE(game::ServiceLocator::TryGet(sheets));
    ASSERT_FALSE(sheets->paths.empty());
    EXPECT_NE(rig.localPosition, before);
    // The path's points are local positions, so the camera's local position is compared with the
    // last of them.
    test::ExpectNear(sheets->mainCam->transform().localPosition, sheets->paths.back(), 1e-3f);
    EXPECT_TRUE(ui->levelEndPanel->activeSelf());
}

// From the teacher's head, where the lesson is asked, to the room's closing view, where the
// class sees the teacher in front of the board.
TEST_F(QuestionManagerTest, TheOtherRoomsEndWithTheCameraTurnedToTheTeacher) {
    Arrive(2);
    engine::Transform& rig = *questions->mainCam;
    StartQuestions();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap(*RaisedHands().front()));
        questions->CorrectAnswer();
        RunFrames(8);
    }
    ASSERT_TRUE(RunUntilResult());
    // The view is a placed object in the school, so moving it there moves the expected ending too.
    // World position and rotation are compared, whatever the rig's parent is.
    const engine::Transform& end = Find("School/Science/Views/End")->transform();
    EXPECT_LT(glm::distance(rig.position(), end.position()), 1e-3f);
    EXPECT_LT(engine::math::Angle(rig.rotation(), end.rotation()), 0.01f);
    // The teacher stands in view, in front of the board.
    const engine::Vec3 teacher = player->transform().position() + engine::Vec3(0, 1.6f, 0);
    const engine::Vec3 seen = Camera().WorldToViewportPoint(teacher);
    // In viewport coordinates a positive z lies in front of the camera, and x = 0.5 is the middle
    // of the picture. Without the z check, a point behind the camera could pass the others.
    EXPECT_GT(seen.z, 0.0f);
    EXPECT_NEAR(seen.x, 0.5f, 0.05f);
    EXPECT_GT(seen.y, 0.3f);
    EXPECT_LT(seen.y, 0.9f);
}

TEST_F(QuestionManagerTest, TheClosingViewNeedsItsCameraAndResultPanel) {
    // An emptied reference has to end in a logged error instead of a camera move.
    questions->mainCam = {};
    engine::LogCapture log;
    questions->RotateClass1Cam();
    EXPECT_TRUE(log.Contains("Main Camera is NULL", engine::LogLevel::Error));
}

}  // namespace
