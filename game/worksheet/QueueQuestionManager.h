#pragma once
// QueueQuestionManager: the worksheet activities' question banks, the sheets' display slots
// and the activity's result.
//
// The day planner picks the category (0 statements, 1 drawing, 2 side images) before the
// teacher enters the room: that hands the category's answer boxes to the marking surface and
// shows the category's sheet. QueueStudent fills a sheet from the banks for each student who
// walks up; the marking surface (SimpleShapeRecognizerUI) reads the player's marks, grades the
// sheet against the slots' isCorrect flags and counts badly marked sheets in
// totalCorrectCheck. After the fourth student the queue calls LoadQAResult (and in Classroom 2
// StatementQALevelComplete, with its camera move).
//
// Services it looks up in its first frame: GameUiManager, SimpleShapeRecognizerUI,
// PlayerMovement, GameManager, CharacterSelection.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/ContentHooks.h"

namespace game {

class CharacterSelection;
class GameManager;
class GameUiManager;
class PlayerMovement;
class SimpleShapeRecognizerUI;

// A statement and the answers a student may write for it, the correct one included.
struct StatementQuestion {
    std::string questionText;
    std::vector<std::string> answers;
    std::string correctAnswer;

    static void Fields(FieldTable<StatementQuestion>& table);
};

// A drawing instruction and the drawings (sprites) a student may hand in: entry 0 is the
// correct drawing, every other a wrong one.
struct DrawingQuestions {
    std::string questionText;
    std::vector<std::string> answerText;
    // The drawing shown now is entry 0.
    bool isCorrect = false;

    static void Fields(FieldTable<DrawingQuestions>& table);
};

// A picture (a sprite) and the words a student may write for it: the word and misspellings.
struct SideImgQuestions {
    std::string sideImg;
    std::vector<std::string> answers;
    std::string correctAnswer;

    static void Fields(FieldTable<SideImgQuestions>& table);
};

// One statement row of the statement sheet.
struct StatementUIText {
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> answerText;
    // The answer shown is the correct one.
    bool isCorrect = false;

    static void Fields(FieldTable<StatementUIText>& table);
};

// One picture row of the side-image sheet.
struct SideImgUi {
    engine::Ref<engine::Image> questionImg;
    engine::Ref<engine::Text> Answer;
    // The word shown is the correct word.
    bool isCorrect = false;

    static void Fields(FieldTable<SideImgUi>& table);
};

class QueueQuestionManager : public engine::Component {
public:
    // 0 statement, 1 drawing, 2 side-image worksheets.
    int questionCategory = 0;
    // Each category's answer boxes, in item order.
    std::vector<engine::Ref<engine::Image>> statementQuestionCheckBox;
    std::vector<engine::Ref<engine::Image>> drawingQuestionCheckBox;
    std::vector<engine::Ref<engine::Image>> sideImgQuestionCheckBox;
    // One sheet per category, indexed by category.
    std::vector<engine::Ref<engine::GameObject>> workSheetsPanel;
    // Sheets of this activity on which at least one box was marked wrongly.
    int totalCorrectCheck = 0;

    std::vector<StatementUIText> statementUiText;
    std::vector<StatementQuestion> statementQuestion;
    std::vector<DrawingQuestions> drawingQuestions;
    engine::Ref<engine::Image> drawingImg;
    engine::Ref<engine::Text> drawingStatementTxt;
    // The drawing question on the current sheet.
    int drawingAssign = 0;
    std::vector<SideImgQuestions> sideImgQuestions;
    std::vector<SideImgUi> sideImgUi;
    // One done mark per queue position.
    std::vector<engine::Ref<engine::GameObject>> checkStudentMark;
    // The camera rig moved at the end in Classroom 2, and the local way-points of that move.
    engine::Ref<engine::GameObject> mainCam;
    std::vector<engine::Vec3> paths;
    // Marking is allowed.
    bool canCheck = false;
    // The grade sprites A, B, C and F, and the stamp that shows one.
    std::vector<std::string> gradeSprites;
    engine::Ref<engine::GameObject> gradesImageComponent;

    GameUiManager* gameUiManager = nullptr;
    SimpleShapeRecognizerUI* simpleShapeRecognizerUI = nullptr;
    PlayerMovement* playerMovement = nullptr;
    GameManager* gameManager = nullptr;
    CharacterSelection* characterSelection = nullptr;

    void SelectQuestionCategory(int catergory);
    void ActiveWorksheetPanel(int index);
    void StartStatementQA();
    void ResetQuestionBool();
    // Whether the student's answer in box `box` of the current sheet is right (the drawing
    // sheet's one record stands for every box); empty when no record says.
    std::optional<bool> AnswerIsRight(std::size_t box) const;
    void StatementQALevelComplete();
    void LoadQAResult();
    // The closing view of a lesson in academic room 2; ends by showing the result panel.
    void RotateClass2Cam();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Fields(FieldTable<QueueQuestionManager>& table);

private:
    // The answer box list of a category, or nullptr for any other value.
    std::vector<engine::Ref<engine::Image>>* CheckBoxes(int catergory);
    void ShowResult(int score);
    // 0 the teacher's happy face, 1 the sad one.
    void SetTeacherFace(int face);
};

}  // namespace game
