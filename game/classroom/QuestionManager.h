#pragma once
// QuestionManager: the question half of the classroom lesson. Each question raises some hands
// (StudentManager); the player taps a student, who stands and answers (Student.Answer asks
// GetRandomAnswer), and the answer-check panel's two buttons judge it: CorrectAnswer accepts,
// InCorrectAnswer rejects. Three finished questions fill the progress bar; then the class
// settles, the camera turns to the teacher and the result panel rates the lesson by how many
// right answers were accepted (getCorrectAnswer).
//
// Within one question no wrong answer is given twice and the right one comes at the latest
// once the wrong ones are used up; every new question starts with an even chance of the right
// answer first. Services it looks up in its first frame: StudentManager, GameUiManager,
// PlayerMovement, GameManager, CharacterSelection, QueueQuestionManager, AudioManager.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/scene/ContentHooks.h"

namespace game {

class AudioManager;
class CharacterSelection;
class GameManager;
class GameUiManager;
class PlayerMovement;
class QueueQuestionManager;
class StudentManager;

class QuestionManager : public engine::Component {
public:
    struct Question {
        std::string questionText;
        // Every answer a student may give, the correct one included.
        std::vector<std::string> answers;
        std::string correctAnswer;

        static void Fields(FieldTable<Question>& table);
    };

    std::vector<Question> questions;
    Question currentQuestion;
    // Right answers the player accepted in this activity.
    int getCorrectAnswer = 0;
    std::string lastAnswer;

    StudentManager* studentManager = nullptr;
    GameUiManager* gameUiManager = nullptr;
    PlayerMovement* playerMovement = nullptr;
    GameManager* gameManager = nullptr;
    QueueQuestionManager* queueQuestionManager = nullptr;
    AudioManager* audioManager = nullptr;
    CharacterSelection* characterSelection = nullptr;

    // The camera rig the closing view moves.
    engine::Ref<engine::Transform> mainCam;
    std::vector<engine::Vec3> paths;
    // One effect anchor per academic room, in room order; set by the scene.
    std::vector<engine::Ref<engine::Transform>> particlesTranform;
    const engine::Template* correctAnsParticle = nullptr;
    const engine::Template* incorrectAnsParticle = nullptr;
    // The anchor of the room in use; set by the day planner.
    engine::Ref<engine::Transform> currentParticleTransform;
    bool hasGivenCorrectAnswer = false;
    std::vector<std::string> usedWrongAnswers;

    // Started by the level-start control through the day planner.
    void InitializeClassRoomQuestions();
    void LoadRandomQuestion();
    // The answer the student tapped now gives.
    std::string GetRandomAnswer();
    void ResetUsedWrongAnswers();
    bool CheckAnswer(const std::string& answer) const;
    // The answer-check panel's two buttons.
    void CorrectAnswer();
    void InCorrectAnswer();
    void StoreAnswer(const std::string& answer);

    engine::Routine LevelComplete();
    void QALevelComplete();
    engine::Routine StartLevelComplete();
    void LoadQAResult();
    // The classroom's end view; the worksheet queue ends with it in Classrooms 1 and 3.
    void RotateClass1Cam();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<QuestionManager>& table);

private:
    // Clones `effect` at the room's anchor and plays it.
    void PlayEffect(const engine::Template* effect);
    void AdvanceProgress();
    // Closes the answer check and, once the bar is full, ends the question phase.
    void FinishJudgement();
    // Hides the bar, emptied for the next activity.
    void CloseProgressBar();
    void HandDownAnsweringStudent();
    // 0 the happy face, 1 the sad one, on the teacher.
    void ShowTeacherFace(int expression);
    bool BarIsFull() const;
};

}  // namespace game
