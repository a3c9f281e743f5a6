/*
 * Drives one seated student between raised hand, answer and seat pose. Awake records the pose that
 * ResetPosition later restores, and HandDownStudents is the common way back to it. Answer passes
 * the drawn text to the question manager, where the teacher's verdict is checked.
 */
#include "game/classroom/Student.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/avatar/PlayerMovement.h"
#include "game/classroom/QuestionManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/GameUiManager.h"


namespace game {
namespace {

constexpr std::string_view Self = "Student";
// Counts from 0, so the parent needs at least three children for a marker to be found.
constexpr int MarkerChildIndex = 2;
constexpr float SeatResetSeconds = 0.1f;
constexpr float MarkerBob = 0.15f;
constexpr float MarkerBobSeconds = 0.6f;

}  // namespace

void Student::HandRaiseStudents() {
    isHandRaised = true;
    engine::Log::Info("Hand Raise");
    if (anim) anim->Play("HandRaise");
}

// Stopping the routines first drops a reset still waiting from an earlier call, so only the newest
// one runs.
void Student::HandDownStudents() {
    isHandRaised = false;
    StopAllRoutines();
    if (anim) anim->Play("IdleSit");
    StartRoutine(ResetPosition());
}

engine::Routine Student::ResetPosition() {
    co_await engine::Wait(SeatResetSeconds);
    transform().localPosition = initialLocalPos;
    transform().localRotation = initialLocalRotation;
}

// Each call draws afresh, so a second call for the same tap would use up another answer.
void Student::Answer() {
    if (!Present(questionManager, Self)) return;
    givenAnswer = questionManager->GetRandomAnswer();
    engine::Log::Info(" " + gameObject().name + " answered: " + givenAnswer);
    if (Present(gameUiManager, Self) && gameUiManager->answerText) {
        gameUiManager->answerText->text = givenAnswer;
    }
    questionManager->lastAnswer = givenAnswer;
}

void Student::ShowArrow() {
    if (!arrow) return;
    arrow->SetActive(true);
    // Ends an earlier bob, so that two tweens never pull on one marker.
    arrowTween.Kill();
    engine::Transform& marker = arrow->transform();
    arrowTween = engine::Tween::LocalMove(marker, engine::Axis::Y,
                                          marker.localPosition.y + MarkerBob, MarkerBobSeconds)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

// The bob loops without end, so it has to be killed here; hiding the marker alone is not what ends
// it.
void Student::HideArrow() {
    arrowTween.Kill();
    arrowTween = {};
    if (arrow) arrow->SetActive(false);
}

void Student::Awake() {
    if (const engine::Transform* parent = transform().parent();
        parent && static_cast<int>(parent->children().size()) > MarkerChildIndex) {
        arrow = &parent->children()[MarkerChildIndex]->gameObject();
    }
    anim = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    initialLocalPos = transform().localPosition;
    initialLocalRotation = transform().localRotation;
    // Needs anim and the seat pose set above, as it plays the idle state at once and restores the
    // pose later.
    HandDownStudents();
}

void Student::Start() {
    LookUp(questionManager);
    LookUp(playerMovement);
    LookUp(gameUiManager);
}

}  // namespace game
