// The worksheet activity's result in the real school: the rating, the teacher's face, the
// result line and the day's mark, from the number of badly marked sheets; and the school's
// statement bank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/PlayerMovement.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using engine::GameObject;

struct Result {
    int badSheets;
    std::string rating;
    int face;  // 0 happy, 1 sad
};

class ResultTest : public test::WorksheetSchoolTest, public ::testing::WithParamInterface<Result> {};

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
    EXPECT_EQ(face.GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              GetParam().face == 0 ? happy : sad);
    EXPECT_EQ(ui->dayProgress[1]->color, game::GameUiManager::dayMarkDone);
}

INSTANTIATE_TEST_SUITE_P(Scores, ResultTest,
                         ::testing::Values(Result{4, "Oops", 1}, Result{3, "Nice", 1},
                                           Result{2, "Nice", 0}, Result{1, "Perfect", 0},
                                           Result{0, "Perfect", 0}),
                         [](const auto& info) {
                             return "BadSheets" + std::to_string(info.param.badSheets);
                         });

class StatementBankTest : public test::WorksheetSchoolTest {};

// A student's answer that differs from the right one only in letter case counts as wrong, so
// the bank's case variants must be mistakes a teacher would mark: a name written small, never
// a common word given a capital in the middle of a sentence.
TEST_F(StatementBankTest, CaseVariantsAreNamesWrittenSmall) {
    const auto lower = [](std::string word) {
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
        return word;
    };
    const auto capitalised = [](const std::string& word) {
        return !word.empty() && std::isupper(static_cast<unsigned char>(word.front()));
    };
    int names = 0;
    for (const auto& question : questions->statementQuestion) {
        SCOPED_TRACE(question.questionText);
        for (const std::string& answer : question.answers) {
            if (answer == question.correctAnswer) continue;
            EXPECT_FALSE(capitalised(answer) && !capitalised(question.correctAnswer)) << answer;
            if (lower(answer) != lower(question.correctAnswer)) continue;
            EXPECT_TRUE(capitalised(question.correctAnswer)) << answer;
            EXPECT_EQ(answer, lower(question.correctAnswer));
            ++names;
        }
    }
    EXPECT_GE(names, 5);
}

}  // namespace
