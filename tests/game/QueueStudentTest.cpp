// Filling the worksheets from the banks: the statement, drawing and side-image sheets of the
// real school, the shortages of small banks, and the underlined words.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using engine::LogLevel;
using game::QueueStudent;

// Checks how questions drawn at random from a bank end up on the three kinds of sheet, with the
// flag that says whether the answer shown is right. The first tests cover the two word helpers
// alone: one finds where two words part, the other underlines a letter of the picked word. The
// later ones load the school, enter a room, often swap a bank for a tiny one to force the draw,
// and read the texts, sprites and flags back. The last holds the authored banks to the rules that
// the filling and the underlining rely on.
struct Difference {
    std::string a, b;
    int index;
};

class FirstDifferenceTest : public ::testing::TestWithParam<Difference> {};

// Equal words, letter case aside, give -1. When one word is the beginning of the other, the result
// is the shorter length, which may lie one past the end of the first word.
TEST_P(FirstDifferenceTest, FindsWhereTheWordsPartLetterCaseAside) {
    EXPECT_EQ(QueueStudent::GetFirstDifferentIndex(GetParam().a, GetParam().b), GetParam().index);
}

// "catt" against "cat" agrees on three letters and parts at 3, an index inside "catt". "ca" gives
// 2, which is its own length, so there is no letter of "ca" at that place.
INSTANTIATE_TEST_SUITE_P(Words, FirstDifferenceTest,
                         ::testing::Values(Difference{"cot", "cat", 1}, Difference{"cat", "cat", -1},
                                           Difference{"CaT", "cat", -1}, Difference{"catt", "cat", 3},
                                           Difference{"ca", "cat", 2}, Difference{"", "cat", 0},
                                           Difference{"", "", -1}, Difference{"dog", "cat", 0}));

// Builds the expected rich text, so the tags and the colour are spelled out in one place for the
// tests below.
std::string Underlined(const std::string& letter) {
    return "<u><color=#00FF00>" + letter + "</color></u>";
}

struct UnderlinedCase {
    std::string picked, correct, expected;
};

class UnderlinedWordTest : public ::testing::TestWithParam<UnderlinedCase> {};

// "cot" and "cat" part at index 1, so the expected text is "c", the tagged "o" and then "t"; the
// letters on either side stay untagged.
TEST_P(UnderlinedWordTest, UnderlinesTheFirstWrongLetterInGreen) {
    EXPECT_EQ(QueueStudent::BuildUnderlinedWord(GetParam().picked, GetParam().correct),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Misspellings, UnderlinedWordTest,
    ::testing::Values(UnderlinedCase{"cot", "cat", "c" + Underlined("o") + "t"},
                      // Longer than the word it begins with: the first extra letter.
                      UnderlinedCase{"catt", "cat", "cat" + Underlined("t")},
                      // A shorter beginning has no wrong letter: its last one is underlined.
                      UnderlinedCase{"ca", "cat", "c" + Underlined("a")},
                      UnderlinedCase{"x", "cat", Underlined("x")},
                      UnderlinedCase{"", "cat", ""}));

TEST(UnderlinedWordTest, ARightWordOrOneDifferingInCaseGetsARandomLetterUnderlined) {
    // A fixed seed makes the draws repeatable, so the comparison of whole sets below can't fail
    // now and then by chance.
    engine::Random::Seed(11);
    for (const std::string& picked : {std::string("Apple"), std::string("apple")}) {
        std::set<std::string> shown;
        // 200 draws over five letters leave practically no chance of missing one.
        for (int i = 0; i < 200; ++i) shown.insert(QueueStudent::BuildUnderlinedWord(picked, "apple"));
        std::set<std::string> every;
        for (size_t k = 0; k < picked.size(); ++k) {
            // For k = 1 in "Apple" this gives "A", the tagged "p" and "ple". The two p's make two
            // different strings, so the set holds five entries.
            every.insert(picked.substr(0, k) + Underlined(picked.substr(k, 1)) + picked.substr(k + 1));
        }
        // Equality works both ways: every letter must turn up, and no other form of the word may.
        EXPECT_EQ(shown, every) << picked;
    }
}

class SheetFillingTest : public test::WorksheetSchoolTest {};

TEST_F(SheetFillingTest, TheStatementSheetShowsThreeDifferentBankQuestionsWithTheirFlags) {
    EnterRoom(0, 0);
    for (int round = 0; round < 40; ++round) {
        // Each round starts from reset questions, so what an earlier round drew doesn't narrow
        // this one.
        questions->ResetQuestionBool();
        student->AssignRandomQuestions(3);
        std::set<std::string> shown;
        for (const game::StatementUIText& slot : questions->statementUiText) {
            const std::string statement = slot.questionText->text;
            shown.insert(statement);
            // Looks the shown statement up in the bank by its text, since the slot itself doesn't
            // tell which entry it came from.
            const auto question = std::ranges::find(questions->statementQuestion, statement,
                                                    &game::StatementQuestion::questionText);
            // Fatal, because the entry found is dereferenced right after.
            ASSERT_NE(question, questions->statementQuestion.end()) << statement;
            EXPECT_NE(std::ranges::find(question->answers, slot.answerText->text),
                      question->answers.end());
            // The comparison is exact, letter case included.
            EXPECT_EQ(slot.isCorrect, slot.answerText->text == question->correctAnswer);
        }
        // The set drops repeats, so a size of 3 means that no question was drawn twice on one
        // sheet.
        EXPECT_EQ(shown.size(), 3u);
    }
}

TEST_F(SheetFillingTest, LetterCaseMakesAStatementWrongButNotASideImageWord) {
    EnterRoom(0, 0);
    // One question with one answer leaves nothing to chance: "paris" must be shown, and against
    // "Paris" it is wrong.
    questions->statementQuestion = {{"The capital of France is ___.", {"paris"}, "Paris"}};
    student->AssignRandomQuestions(1);
    EXPECT_EQ(questions->statementUiText[0].answerText->text, "paris");
    EXPECT_FALSE(questions->statementUiText[0].isCorrect);

    // The side-image sheet belongs to category 2, so the category is switched before its slots are
    // filled.
    questions->SelectQuestionCategory(2);
    questions->sideImgQuestions = {{"PictureApple", {"APPLE"}, "apple"}};
    student->AssignRandomImgQuestion(1);
    EXPECT_TRUE(questions->sideImgUi[0].isCorrect);
    EXPECT_EQ(questions->sideImgUi[0].questionImg->sprite, "PictureApple");
    // A word that differs only in letter case gets a random letter underlined, so the raw text
    // varies; the plain text, without tags, is compared instead.
    EXPECT_EQ(questions->sideImgUi[0].Answer->plainText(), "APPLE");

    questions->sideImgQuestions = {{"PictureApple", {"aple"}, "apple"}};
    student->AssignRandomImgQuestion(1);
    EXPECT_FALSE(questions->sideImgUi[0].isCorrect);
    // "aple" and "apple" share "ap" and part at index 2, so the "l" is underlined. This one is
    // certain, and the raw text can be compared.
    EXPECT_EQ(questions->sideImgUi[0].Answer->text, "ap" + Underlined("l") + "e");
}

TEST_F(SheetFillingTest, ASmallStatementBankFillsWhatItCanAndTheRestKeepsThePreviousSheet) {
    EnterRoom(0, 0);
    // Fills all three slots from the full bank first, so the third has a statement to keep when
    // the bank shrinks to two.
    student->AssignRandomQuestions(3);
    const std::string third = questions->statementUiText[2].questionText->text;
    questions->ResetQuestionBool();
    questions->statementQuestion = {{"One", {"1"}, "1"}, {"Two", {"2"}, "2"}};

    engine::LogCapture log;
    student->AssignRandomQuestions(3);
    EXPECT_TRUE(log.Contains("Not enough questions to assign.", LogLevel::Warning));
    // The order of the draw is random, so the two filled slots are compared as a set.
    std::set<std::string> filled{questions->statementUiText[0].questionText->text,
                                 questions->statementUiText[1].questionText->text};
    EXPECT_EQ(filled, (std::set<std::string>{"One", "Two"}));
    EXPECT_TRUE(questions->statementUiText[0].isCorrect && questions->statementUiText[1].isCorrect);
    EXPECT_EQ(questions->statementUiText[2].questionText->text, third);
    // The old statement stays on the sheet, but its slot must not count as right.
    EXPECT_FALSE(questions->statementUiText[2].isCorrect);
}

TEST_F(SheetFillingTest, QuestionsBeyondTheSheetsSlotsAreWarnedAboutByNumber) {
    EnterRoom(2, 2);
    // Two slots for three questions: the third has index 2, and the warning counts from 1, hence
    // "Question 3".
    questions->sideImgUi.resize(2);
    engine::LogCapture log;
    student->AssignRandomImgQuestion(3);
    EXPECT_TRUE(log.Contains("No UI slot available for Question 3", LogLevel::Warning));
    // The bank itself is large enough, so the shortage of slots must not be reported as a shortage
    // of questions.
    EXPECT_FALSE(log.ContainsFragment("Not enough"));
}

TEST_F(SheetFillingTest, TheDrawingSheetShowsOneOfTheQuestionsDrawingsAndOnlyEntryZeroIsRight) {
    EnterRoom(1, 1);
    std::set<std::string> instructions;
    int right = 0;
    for (int round = 0; round < 200; ++round) {
        questions->ResetQuestionBool();
        student->AssignRandomDrawingQuestion();
        // drawingAssign holds the index of the question just drawn, so it is read after the
        // assignment and afresh in each round.
        const game::DrawingQuestions& question = questions->drawingQuestions[questions->drawingAssign];
        instructions.insert(questions->drawingStatementTxt->text);
        EXPECT_EQ(questions->drawingStatementTxt->text, question.questionText);
        const std::string& shown = questions->drawingImg->sprite;
        EXPECT_NE(std::ranges::find(question.answerText, shown), question.answerText.end());
        // The right drawing is known by its place, entry 0; reordering a question's drawings
        // changes which one counts as right.
        EXPECT_EQ(question.isCorrect, shown == question.answerText[0]);
        right += question.isCorrect;
    }
    // Over 200 rounds each instruction in the bank has to come up at least once.
    EXPECT_EQ(instructions.size(), questions->drawingQuestions.size());
    // With three drawings to a question about 67 of 200 would be right; the wide bounds catch a
    // draw that favours or avoids entry 0 without failing on ordinary spread.
    EXPECT_GT(right, 30);
    EXPECT_LT(right, 120);
}

TEST_F(SheetFillingTest, DrawingShortagesAreWarnedAndASingleDrawingIsAlwaysTheRightOne) {
    EnterRoom(1, 1);
    // With a single drawing the draw can only land on entry 0, the right one.
    questions->drawingQuestions = {{"Draw a star", {"DrawnStar"}}};
    student->AssignRandomDrawingQuestion();
    EXPECT_TRUE(questions->drawingQuestions[0].isCorrect);
    EXPECT_EQ(questions->drawingImg->sprite, "DrawnStar");

    // A question without drawings still writes its instruction, while the picture keeps the
    // earlier sprite.
    questions->drawingQuestions = {{"Draw a boat", {}}};
    engine::LogCapture log;
    student->AssignRandomDrawingQuestion();
    EXPECT_TRUE(log.Contains("No answer sprites assigned to this question.", LogLevel::Warning));
    EXPECT_EQ(questions->drawingStatementTxt->text, "Draw a boat");
    EXPECT_EQ(questions->drawingImg->sprite, "DrawnStar");

    // With no question at all nothing is written, so the instruction of the boat question stays as
    // well.
    questions->drawingQuestions.clear();
    student->AssignRandomDrawingQuestion();
    EXPECT_TRUE(log.Contains("No drawing questions available.", LogLevel::Warning));
    EXPECT_EQ(questions->drawingStatementTxt->text, "Draw a boat");
}

// The authored banks: big enough, and no misspelling is a shorter beginning of its word.
TEST_F(SheetFillingTest, TheSchoolsBanksHoldEnoughQuestionsAndFairMisspellings) {
    EXPECT_GE(questions->statementQuestion.size(), 30u);
    EXPECT_GE(questions->drawingQuestions.size(), 10u);
    EXPECT_GE(questions->sideImgQuestions.size(), 20u);
    int caseOnly = 0;
    for (const game::StatementQuestion& question : questions->statementQuestion) {
        EXPECT_NE(std::ranges::find(question.answers, question.correctAnswer), question.answers.end());
        for (const std::string& answer : question.answers) {
            // Adds 1 for an answer that differs from the right one in letter case alone: the
            // strings are unequal, yet the case-blind comparison finds no difference.
            caseOnly += answer != question.correctAnswer &&
                        QueueStudent::GetFirstDifferentIndex(answer, question.correctAnswer) == -1;
        }
    }
    EXPECT_GT(caseOnly, 5);
    for (const game::DrawingQuestions& question : questions->drawingQuestions) {
        // Three drawings leave at least two wrong ones beside the right one in entry 0.
        EXPECT_GE(question.answerText.size(), 3u) << question.questionText;
    }
    for (const game::SideImgQuestions& question : questions->sideImgQuestions) {
        EXPECT_NE(std::ranges::find(question.answers, question.correctAnswer), question.answers.end());
        for (const std::string& word : question.answers) {
            const int at = QueueStudent::GetFirstDifferentIndex(word, question.correctAnswer);
            // An index equal to the word's length means a shortened beginning, such as "ca" for
            // "cat", where the underline would fall on a letter that is right. The correct word
            // itself gives -1 and passes; the cast keeps that comparison signed.
            EXPECT_NE(at, static_cast<int>(word.size())) << word << " begins " << question.correctAnswer;
        }
    }
}

}  // namespace
