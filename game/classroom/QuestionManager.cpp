/*
 * Runs the classroom quiz: a question is shown, hands go up, the tapped student draws an answer
 * through GetRandomAnswer, and the teacher's verdict arrives as CorrectAnswer or InCorrectAnswer.
 * A verdict compares lastAnswer with currentQuestion, so it must be done with both before
 * LoadRandomQuestion replaces the question. The bar's fill is the only count of questions played:
 * AdvanceProgress moves it, and FinishJudgement starts LevelComplete once it is full. The closing
 * then splits by room, either handing the camera to the worksheet queue or flying it here to the
 * end panel.
 */
#include "game/classroom/QuestionManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/PlayerMovement.h"
#include "game/classroom/Student.h"
#include "game/classroom/StudentManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"
#include "game/worksheet/QueueQuestionManager.h"

namespace game {
namespace {

using engine::Ease;
using engine::Log;
using engine::Tween;
using engine::Vec3;

constexpr std::string_view Self = "QuestionManager";
// One question's share of the bar; three of them fill it to exactly 1.
constexpr float QuestionStep = 0.33333334f;
// Outlasts the 0.1 s the students need to return to their seat pose before the closing sound
// plays.
constexpr float CalmDownSeconds = 0.5f;
constexpr float PanelCloseSeconds = 0.2f;
constexpr float CameraSeconds = 1.2f;
// An absolute local y, unlike ClosingViewBack and ClosingViewTurn, which are added to wherever the
// rig stands.
constexpr float ClosingViewHeight = -4.0f;
constexpr float ClosingViewBack = 3.0f;
const Vec3 ClosingViewTurn{15.0f, 180.0f, 0.0f};

// The row is chosen by getCorrectAnswer and face indexes teacherExpression, so a longer lesson
// needs more rows here.
struct Rating {
    const char* word;
    int face;  // 0 happy, 1 sad
};

// By the number of right answers accepted, 0 to 3.
constexpr Rating Ratings[] = {{"Oops", 1}, {"Nice", 1}, {"Nice", 0}, {"Perfect", 0}};

}  // namespace

void QuestionManager::InitializeClassRoomQuestions() {
    if (!Present(gameUiManager, Self)) return;
    gameUiManager->HidePanel(gameUiManager->levelStartPanel.Get());
    gameUiManager->ShowPanel(gameUiManager->questionPanel.Get());
    gameUiManager->ShowPanel(gameUiManager->progressBarPanel.Get());
    LoadRandomQuestion();
}

// Draws with replacement, so a question may come up twice in one lesson. The verdict methods clear
// usedWrongAnswers before calling this; it does not do so itself. An empty bank leaves the old
// question in place and raises no hands.
void QuestionManager::LoadRandomQuestion() {
    if (questions.empty()) {
        Log::Error("QuestionManager: the question bank is empty");
        return;
    }
    currentQuestion = questions[engine::Random::Range(0, static_cast<int>(questions.size()))];
    // Every question starts with its even chance of the right answer first.
    hasGivenCorrectAnswer = false;
    Log::Info("QUESTION: " + currentQuestion.questionText);
    if (Present(gameUiManager, Self) && gameUiManager->questionText) {
        gameUiManager->questionText->text = currentQuestion.questionText;
    }
    // Comes last because it starts a new round of raised hands, whose answers are drawn from the
    // question set above.
    if (Present(studentManager, Self)) studentManager->AssignStudents();
}

// Gives the right answer at most once while unused wrong ones remain, and no wrong answer twice
// until ResetUsedWrongAnswers. With four answers wrongCount is 3: each call has an even chance of
// the right one, and if three wrong ones have gone first, the fourth call must return it.
std::string QuestionManager::GetRandomAnswer() {
    const auto wrongCount = static_cast<int>(currentQuestion.answers.size()) - 1;
    if (!hasGivenCorrectAnswer) {
        if (static_cast<int>(usedWrongAnswers.size()) >= wrongCount ||
            engine::Random::value() < 0.5f) {
            hasGivenCorrectAnswer = true;
            return currentQuestion.correctAnswer;
        }
    }
    // Works on a copy, since currentQuestion.answers must stay whole for the next student's draw.
    std::vector<std::string> left = currentQuestion.answers;
    if (const auto correct = std::ranges::find(left, currentQuestion.correctAnswer);
        correct != left.end()) {
        left.erase(correct);
    }
    std::erase_if(left, [this](const std::string& answer) {
        return std::ranges::find(usedWrongAnswers, answer) != usedWrongAnswers.end();
    });
    // Reached when the right answer has been given and the wrong ones are used up; the right one
    // is then repeated rather than indexing an empty list.
    if (left.empty()) {
        hasGivenCorrectAnswer = true;
        return currentQuestion.correctAnswer;
    }
    const std::string wrong = left[engine::Random::Range(0, static_cast<int>(left.size()))];
    usedWrongAnswers.push_back(wrong);
    return wrong;
}

void QuestionManager::ResetUsedWrongAnswers() { usedWrongAnswers.clear(); }

// An exact string match, so correctAnswer must be spelled as it is in answers, including case and
// spaces.
bool QuestionManager::CheckAnswer(const std::string& answer) const {
    return answer == currentQuestion.correctAnswer;
}

// The teacher accepted the answer. The question is used up either way and the bar moves, but the
// score grows only if the answer really was right.
void QuestionManager::CorrectAnswer() {
    PlayEffect(correctAnsParticle);
    if (Present(gameUiManager, Self)) gameUiManager->ShowOverlayPanel(0);
    AdvanceProgress();
    // Must run before LoadRandomQuestion, or the old answer would be checked against the new
    // question.
    if (CheckAnswer(lastAnswer)) getCorrectAnswer += 1;
    if (Present(audioManager, Self)) audioManager->PlayOneShot(audioManager->correctMarkSound);
    HandDownAnsweringStudent();
    Log::Info(" Correct Answer");
    ResetUsedWrongAnswers();
    LoadRandomQuestion();
    FinishJudgement();
}

// The teacher rejected the answer. Rejecting a right one uses up the question without credit;
// rejecting a wrong one keeps the question open while hands remain.
void QuestionManager::InCorrectAnswer() {
    Log::Info(" Wrong Answer, choose another BLUE student");
    if (Present(studentManager, Self)) {
        Log::Info("Before: " + std::to_string(studentManager->studentRaiseHand));
    }
    HandDownAnsweringStudent();
    if (Present(audioManager, Self)) audioManager->PlayOneShot(audioManager->badMarkingSound);
    if (CheckAnswer(lastAnswer)) {
        Log::Info("InCorrect Marking");
        PlayEffect(incorrectAnsParticle);
        if (Present(gameUiManager, Self)) gameUiManager->ShowOverlayPanel(1);
        AdvanceProgress();
        ResetUsedWrongAnswers();
    } else {
        // With three hands up, two such rejections leave 2 and then 1, and the question stays; the
        // third leaves 0 and moves on. A missing student manager counts as no hands left.
        const int handsLeft = studentManager ? --studentManager->studentRaiseHand : 0;
        if (handsLeft >= 1) {
            // The same question stays; another raised hand may answer it.
            PlayEffect(correctAnsParticle);
            if (Present(gameUiManager, Self)) {
                gameUiManager->HidePanel(gameUiManager->answerCheckPanel.Get());
            }
            if (Present(playerMovement, Self)) playerMovement->canIntract = true;
            return;
        }
        // Nobody is left to answer, so the question counts towards the bar but not the score.
        AdvanceProgress();
        ResetUsedWrongAnswers();
        HandDownAnsweringStudent();
    }
    LoadRandomQuestion();
    FinishJudgement();
}

void QuestionManager::StoreAnswer(const std::string& answer) { lastAnswer = answer; }

// Has to follow AdvanceProgress, because the fill it tests is the one that call has just moved.
void QuestionManager::FinishJudgement() {
    if (Present(gameUiManager, Self)) {
        gameUiManager->HidePanel(gameUiManager->answerCheckPanel.Get());
    }
    if (Present(playerMovement, Self)) playerMovement->canIntract = true;
    if (BarIsFull()) StartRoutine(LevelComplete());
}

// By now LoadRandomQuestion has already picked one more question, but the full bar keeps the hands
// down. ResetAllStudents then clears the count of raised hands.
engine::Routine QuestionManager::LevelComplete() {
    if (Present(gameUiManager, Self)) gameUiManager->PlayBellWaves();
    if (Present(studentManager, Self)) studentManager->ResetAllStudents();
    co_await engine::Wait(CalmDownSeconds);
    if (Present(audioManager, Self)) audioManager->PlayOneShot(audioManager->levelCompleteSound);
    Log::Info("Level Complete");
    // Without a game manager the lesson closes as in the other classrooms, with this component's
    // own camera flight.
    const bool classroomTwo = Present(gameManager, Self) && gameManager->entryPointIndex == 1;
    if (!classroomTwo) {
        QALevelComplete();
        co_return;
    }
    if (Present(gameUiManager, Self)) gameUiManager->HidePanel(gameUiManager->questionPanel.Get());
    CloseProgressBar();
    LoadQAResult();
    if (Present(playerMovement, Self)) playerMovement->canIntract = false;
    if (Present(queueQuestionManager, Self)) queueQuestionManager->RotateClass2Cam();
}

void QuestionManager::QALevelComplete() {
    if (Present(gameUiManager, Self)) {
        gameUiManager->HidePanel(gameUiManager->questionPanel.Get());
    }
    if (Present(playerMovement, Self)) playerMovement->canIntract = false;
    StartRoutine(StartLevelComplete());
}

// Scores only after the short wait, and starts the flight last, so the result texts are filled in
// before the end panel opens.
engine::Routine QuestionManager::StartLevelComplete() {
    co_await engine::Wait(PanelCloseSeconds);
    CloseProgressBar();
    LoadQAResult();
    RotateClass1Cam();
}

// Marks the day's activity as done and writes the result. A missing day mark is logged but does
// not hold back the rating or the feedback text.
void QuestionManager::LoadQAResult() {
    if (!Present(gameUiManager, Self)) return;
    // The marks count from 0 and the activity index is one ahead: index 3 colours mark 2. Index 0,
    // or no game manager, gives -1 and is caught by the range check below.
    const int mark = gameManager ? gameManager->currentActivityIndex - 1 : -1;
    const auto& marks = gameUiManager->dayProgress;
    if (mark >= 0 && mark < static_cast<int>(marks.size()) && marks[mark]) {
        marks[mark]->color = GameUiManager::dayMarkDone;
    } else {
        Log::Error("QuestionManager: no day-progress mark " + std::to_string(mark));
    }
    if (getCorrectAnswer >= 0 && getCorrectAnswer < static_cast<int>(std::size(Ratings))) {
        const Rating& rating = Ratings[getCorrectAnswer];
        if (gameUiManager->ratingTxt) gameUiManager->ratingTxt->text = rating.word;
        ShowTeacherFace(rating.face);
    }
    if (gameUiManager->feedBackTxt) {
        gameUiManager->feedBackTxt->text =
            std::to_string(getCorrectAnswer) + " Question were Answered Correctly";
    }
}

// Tests only the upper bound, so expression must not be negative; the rating table supplies 0 or
// 1.
void QuestionManager::ShowTeacherFace(int expression) {
    if (!Present(characterSelection, Self) || !Present(playerMovement, Self)) return;
    const auto& faces = characterSelection->teacherExpression;
    auto* face = playerMovement->faceMaterial
                     ? playerMovement->faceMaterial->GetComponent<engine::SkinnedMeshRenderer>()
                     : nullptr;
    if (!face || expression >= static_cast<int>(faces.size())) {
        Log::Error("QuestionManager: no teacher face to show");
        return;
    }
    face->SetSharedMaterial(faces[expression]);
}

// Also called by the worksheet queue, so it checks the camera and the end panel itself instead of
// relying on the quiz having run.
void QuestionManager::RotateClass1Cam() {
    if (!mainCam) {
        Log::Error("Main Camera is NULL");
        return;
    }
    if (!gameUiManager || !gameUiManager->levelEndPanel) {
        Log::Error("UI reference is NULL");
        return;
    }
    engine::Transform& rig = *mainCam;
    // A tween still moving the rig would fight the new flight, and the start position read next
    // would be out of date.
    engine::TweenSystem::Kill(rig);
    const Vec3 from = rig.localPosition;
    // From (1, 2, 5) the rig goes to (1, -4, 8): x is kept, y is replaced and z grows by 3.
    const Vec3 to{from.x, ClosingViewHeight, from.z + ClosingViewBack};
    // Join runs the turn alongside the move. SetLink ties the sequence to this component, which
    // the completion callback captures as a raw this.
    engine::Sequence::Create()
        .Append(Tween::LocalMove(rig, to, CameraSeconds).SetEase(Ease::InOutCirc))
        .Join(Tween::LocalRotate(rig, rig.localEulerAngles() + ClosingViewTurn, CameraSeconds)
                  .SetEase(Ease::InOutCirc))
        .SetLink(*this)
        .OnComplete([this] {
            if (!gameUiManager) return;
            gameUiManager->ShowPanel(gameUiManager->levelEndPanel.Get());
            gameUiManager->GameCompletePopup();
        });
}

// Does nothing but warn until the day planner has set the room's anchor.
void QuestionManager::PlayEffect(const engine::Template* effect) {
    if (!effect || !currentParticleTransform) {
        Log::Warning("QuestionManager: no effect or no effect anchor for this room");
        return;
    }
    const engine::Transform& anchor = *currentParticleTransform;
    engine::GameObject& clone =
        scene().Instantiate(*effect, anchor.position(), anchor.rotation());
    if (auto* particles = clone.GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

void QuestionManager::AdvanceProgress() {
    if (Present(gameUiManager, Self)) gameUiManager->ProgressBar(QuestionStep);
}

// Emptying the fill matters beyond looks: BarIsFull and the hand-raising routine both read it, so
// a bar left full would keep hands down in the next lesson.
void QuestionManager::CloseProgressBar() {
    if (!Present(gameUiManager, Self)) return;
    gameUiManager->HidePanel(gameUiManager->progressBarPanel.Get());
    if (gameUiManager->progressBarFill) gameUiManager->progressBarFill->SetFillAmount(0.0f);
}

void QuestionManager::HandDownAnsweringStudent() {
    if (Present(playerMovement, Self) && playerMovement->newStudent) {
        playerMovement->newStudent->HandDownStudents();
    }
}

// The exact comparison relies on QuestionStep: 0.33333334 added three times rounds to 1.0f, while
// a step of 0.33 would stop at 0.99 and the lesson would not end.
bool QuestionManager::BarIsFull() const {
    return gameUiManager && gameUiManager->progressBarFill &&
           gameUiManager->progressBarFill->fillAmount() == 1.0f;
}


// Registers in Awake and looks others up in Start, so that services have announced themselves
// before anyone asks for them.
void QuestionManager::Awake() { ServiceLocator::Register(this); }

void QuestionManager::Start() {
    LookUp(studentManager);
    LookUp(gameUiManager);
    LookUp(playerMovement);
    LookUp(gameManager);
    LookUp(characterSelection);
    LookUp(queueQuestionManager);
    LookUp(audioManager);
}

void QuestionManager::OnDestroy() { ServiceLocator::Unregister<QuestionManager>(); }

void QuestionManager::Bindings(engine::BindingTable& table) {
    table.Add("QuestionManager.CorrectAnswer", &QuestionManager::CorrectAnswer);
    table.Add("QuestionManager.InCorrectAnswer", &QuestionManager::InCorrectAnswer);
    table.Add("QuestionManager.StoreAnswer", &QuestionManager::StoreAnswer);
}

void QuestionManager::Question::Fields(FieldTable<Question>& table) {
    table.Add("questionText", &Question::questionText);
    table.Add("answers", &Question::answers);
    table.Add("correctAnswer", &Question::correctAnswer);
}

void QuestionManager::Fields(FieldTable<QuestionManager>& table) {
    table.Add("questions", &QuestionManager::questions);
    table.Add("mainCam", &QuestionManager::mainCam);
    table.Add("paths", &QuestionManager::paths);
    table.Add("particlesTranform", &QuestionManager::particlesTranform);
    table.Add("correctAnsParticle", &QuestionManager::correctAnsParticle);
    table.Add("incorrectAnsParticle", &QuestionManager::incorrectAnsParticle);
}

}  // namespace game
