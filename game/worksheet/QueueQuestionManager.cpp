/*
 * Sets up a worksheet activity and turns its outcome into a rating, a feedback line and a
 * teacher's face. Selecting a category passes that category's answer boxes to the marking surface
 * and shows the matching sheet; questionCategory then steers how the isCorrect flags are read and
 * reset. Those flags must be reset between students. At the end totalCorrectCheck becomes a score,
 * and the closing camera move opens the result panel.
 */
#include "game/presentation/CameraGlide.h"
#include "game/worksheet/QueueQuestionManager.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"
#include "game/worksheet/SimpleShapeRecognizerUI.h"

namespace game {
namespace {

using engine::Log;
using engine::Vec3;

constexpr std::string_view Self = "QueueQuestionManager";
// The best possible score: ShowResult gets this number minus the badly marked sheets, so scores
// run from 4 down to 0 and Ratings needs five entries. Change both together.
constexpr int QueueLength = 4;

// The rating by score (sheets marked without a wrong mark) and the teacher's face: entry 0 of
// the teacher's faces is the happy one, 1 the sad one.
struct Rating {
    std::string_view text;
    int face;
};

// The score is the index. One badly marked sheet gives 4 - 1 = 3, which reads "Perfect" with the
// happy face; a score of 1 reads "Nice" like a 2, but with the sad face.
constexpr std::array<Rating, 5> Ratings{{
    {"Oops", 1}, {"Nice", 1}, {"Nice", 0}, {"Perfect", 0}, {"Perfect", 0},
}};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// An unknown category is stored too, but the method then stops before the marking surface and the
// panels, so the earlier sheet stays up. Otherwise the surface gets its new targets before
// InitializeTargetData runs. A missing surface does not keep the sheet from showing.
void QueueQuestionManager::SelectQuestionCategory(int catergory) {
    questionCategory = catergory;
    std::vector<engine::Ref<engine::Image>>* boxes = CheckBoxes(catergory);
    if (!boxes) return;
    // The day planner chooses the first sheet in its own first frame, which may come before ours.
    if (!simpleShapeRecognizerUI) ServiceLocator::TryGet(simpleShapeRecognizerUI);
    if (Present(simpleShapeRecognizerUI, Self)) {
        simpleShapeRecognizerUI->targets = *boxes;
        simpleShapeRecognizerUI->InitializeTargetData();
    }
    ActiveWorksheetPanel(catergory);
}

// Hiding the whole list first keeps at most one sheet visible. An index outside it, such as -1,
// leaves no sheet showing.
void QueueQuestionManager::ActiveWorksheetPanel(int index) {
    for (const auto& panel : workSheetsPanel) SetShown(panel, false);
    if (index >= 0 && index < static_cast<int>(workSheetsPanel.size())) {
        SetShown(workSheetsPanel[index], true);
    }
}

void QueueQuestionManager::StartStatementQA() {
    canCheck = true;
    if (!Present(gameUiManager, Self)) return;
    gameUiManager->HidePanel(gameUiManager->levelStartPanel.Get());
    gameUiManager->ShowPanel(gameUiManager->progressBarPanel.Get());
}

// Clears only the current category's records, so it must run before questionCategory changes. The
// statement and drawing fills only ever raise isCorrect: without this reset, a slot that was right
// for one student would still count as right for the next.
void QueueQuestionManager::ResetQuestionBool() {
    switch (questionCategory) {
        case 0:
            for (StatementUIText& slot : statementUiText) slot.isCorrect = false;
            break;
        case 1:
            for (DrawingQuestions& question : drawingQuestions) question.isCorrect = false;
            break;
        case 2:
            for (SideImgUi& slot : sideImgUi) slot.isCorrect = false;
            break;
        default:
            break;
    }
}

// The empty result keeps "no record" apart from "wrong answer", so test it before reading the
// value. For drawings `box` is ignored: with drawingAssign at 2, boxes 0 and 1 both get the flag
// of drawingQuestions[2].
std::optional<bool> QueueQuestionManager::AnswerIsRight(std::size_t box) const {
    // A sheet with fewer records than boxes (a short bank) leaves the extra boxes unknown.
    const auto record = [](const auto& records, std::size_t index) -> std::optional<bool> {
        if (index >= records.size()) return std::nullopt;
        return records[index].isCorrect;
    };
    switch (questionCategory) {
        case 0: return record(statementUiText, box);
        case 1:
            if (drawingAssign < 0) return std::nullopt;
            return record(drawingQuestions, static_cast<std::size_t>(drawingAssign));
        case 2: return record(sideImgUi, box);
        default: return std::nullopt;
    }
}

void QueueQuestionManager::StatementQALevelComplete() {
    if (Present(gameUiManager, Self)) {
        gameUiManager->HidePanel(gameUiManager->progressBarPanel.Get());
    }
    canCheck = false;
    LoadQAResult();
    RotateClass2Cam();
}

// ShowResult uses gameUiManager untested and depends on the check made here. A missing GameManager
// skips only the day mark; the rating still follows. With currentActivityIndex at 3,
// MarkDayProgress receives 2.
void QueueQuestionManager::LoadQAResult() {
    if (!Present(gameUiManager, Self)) return;
    if (Present(gameManager, Self)) {
        gameUiManager->MarkDayProgress(gameManager->currentActivityIndex - 1);
    }
    ShowResult(QueueLength - totalCorrectCheck);
}

void QueueQuestionManager::ShowResult(int score) {
    // A score outside 0 to 4, for example -1 when totalCorrectCheck is 5, leaves rating and face
    // as they were, while the feedback line still prints the number.
    if (score >= 0 && score < static_cast<int>(Ratings.size())) {
        if (gameUiManager->ratingTxt) gameUiManager->ratingTxt->text = Ratings[score].text;
        SetTeacherFace(Ratings[score].face);
    }
    if (gameUiManager->feedBackTxt) {
        gameUiManager->feedBackTxt->text =
            std::to_string(score) + " Worksheets were Checked Correctly";
    }
}

// Needs both services: one holds the face materials, the other the object that wears them. A
// material list too short for `face` leaves the current face on.
void QueueQuestionManager::SetTeacherFace(int face) {
    if (!Present(characterSelection, Self) || !Present(playerMovement, Self)) return;
    const auto& faces = characterSelection->teacherExpression;
    const auto& faceObject = playerMovement->faceMaterial;
    engine::MeshRenderer* renderer =
        faceObject ? faceObject->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer && face < static_cast<int>(faces.size())) {
        renderer->SetSharedMaterial(faces[face]);
    }
}

void QueueQuestionManager::RotateClass2Cam() {
    if (!mainCam) {
        Log::Warning("QueueQuestionManager: mainCam is not set");
        return;
    }
    // The callback belongs to the end of the glide, so it tests gameUiManager afresh. Without
    // mainCam this point is not reached and levelEndPanel is not opened from here.
    CameraGlide::Run(mainCam->transform(), paths, Vec3{15.0f, 180.0f, 0.0f}, *this, [this] {
        if (!gameUiManager) return;
        gameUiManager->ShowPanel(gameUiManager->levelEndPanel.Get());
        gameUiManager->GameCompletePopup();
    });
}

std::vector<engine::Ref<engine::Image>>* QueueQuestionManager::CheckBoxes(int catergory) {
    switch (catergory) {
        case 0:
            return &statementQuestionCheckBox;
        case 1:
            return &drawingQuestionCheckBox;
        case 2:
            return &sideImgQuestionCheckBox;
        default:
            return nullptr;
    }
}


void QueueQuestionManager::Awake() { ServiceLocator::Register(this); }

// Lookups wait for Start because services such as this one register in Awake.
// SelectQuestionCategory may already have found the marking surface, hence the test before that
// lookup.
void QueueQuestionManager::Start() {
    LookUp(gameUiManager);
    if (!simpleShapeRecognizerUI) LookUp(simpleShapeRecognizerUI);
    LookUp(playerMovement);
    LookUp(gameManager);
    if (!ServiceLocator::TryGet(characterSelection)) {
        Log::Info("Cant get the Character Selection, please register it first");
    }
}

void QueueQuestionManager::OnDestroy() { ServiceLocator::Unregister<QueueQuestionManager>(); }

void StatementQuestion::Fields(FieldTable<StatementQuestion>& table) {
    table.Add("questionText", &StatementQuestion::questionText);
    table.Add("answers", &StatementQuestion::answers);
    table.Add("correctAnswer", &StatementQuestion::correctAnswer);
}

void DrawingQuestions::Fields(FieldTable<DrawingQuestions>& table) {
    table.Add("questionText", &DrawingQuestions::questionText);
    table.AddSprites("answerText", &DrawingQuestions::answerText);
}

void SideImgQuestions::Fields(FieldTable<SideImgQuestions>& table) {
    table.AddSprite("sideImg", &SideImgQuestions::sideImg);
    table.Add("answers", &SideImgQuestions::answers);
    table.Add("correctAnswer", &SideImgQuestions::correctAnswer);
}

void StatementUIText::Fields(FieldTable<StatementUIText>& table) {
    table.Add("questionText", &StatementUIText::questionText);
    table.Add("answerText", &StatementUIText::answerText);
}

void SideImgUi::Fields(FieldTable<SideImgUi>& table) {
    table.Add("questionImg", &SideImgUi::questionImg);
    table.Add("Answer", &SideImgUi::Answer);
}

// Registers what the scene supplies. Play state such as questionCategory, totalCorrectCheck,
// drawingAssign and canCheck is absent, so it starts from the header's defaults.
void QueueQuestionManager::Fields(FieldTable<QueueQuestionManager>& table) {
    using Q = QueueQuestionManager;
    table.Add("statementQuestionCheckBox", &Q::statementQuestionCheckBox);
    table.Add("drawingQuestionCheckBox", &Q::drawingQuestionCheckBox);
    table.Add("sideImgQuestionCheckBox", &Q::sideImgQuestionCheckBox);
    table.Add("workSheetsPanel", &Q::workSheetsPanel);
    table.Add("statementUiText", &Q::statementUiText);
    table.Add("statementQuestion", &Q::statementQuestion);
    table.Add("drawingQuestions", &Q::drawingQuestions);
    table.Add("drawingImg", &Q::drawingImg);
    table.Add("drawingStatementTxt", &Q::drawingStatementTxt);
    table.Add("sideImgQuestions", &Q::sideImgQuestions);
    table.Add("sideImgUi", &Q::sideImgUi);
    table.Add("checkStudentMark", &Q::checkStudentMark);
    table.Add("mainCam", &Q::mainCam);
    table.AddPoints("paths", &Q::paths);
    table.AddSprites("gradeSprites", &Q::gradeSprites);
    table.Add("gradesImageComponent", &Q::gradesImageComponent);
}

}  // namespace game
