/*
 * Runs a line of students through spawning, hand-over and leaving, one at a time. SetQueueData
 * must supply the room's places before students or chairs are spawned. MoveCurrentToInitial and
 * MoveCurrentToFinal each start a chain of waits and tweens, and currentIndex names the student
 * throughout; it moves on only once the walk out has ended. OnLeft then either offers the next
 * call or closes the queue.
 */
#include "game/presentation/StudentFace.h"
#include "game/worksheet/QueueStudentManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BindingTable.h"
#include "game/classroom/QuestionManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudent.h"
#include "game/worksheet/SimpleShapeRecognizerUI.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Log;
using engine::Ref;

constexpr std::string_view Self = "QueueStudentManager";
constexpr int SadFace = 0;
constexpr int ContentFace = 1;
constexpr int SheetItems = 3;
// A quarter is exact in binary floating point, so four of them add up to exactly 1.0, the value
// MoveCurrentToFinal compares the bar with.
constexpr float ProgressPerStudent = 0.25f;
// Facing along +x in the world while walking out.
constexpr engine::Vec3 LeavingFacing{0.0f, 90.0f, 0.0f};

void Play(GameObject& student, std::string_view state) {
    if (auto* animator = student.GetComponent<engine::Animator>()) animator->Play(state);
}

template <typename T>
const T& PickFrom(const std::vector<T>& list) {
    // The list must not be empty; SpawnQueueStudents checks both of its lists before it picks from
    // them.
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

void DestroyAll(engine::Scene& scene, std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects) {
        if (object) scene.Destroy(*object);
    }
    objects.clear();
}

}  // namespace

void QueueStudentManager::SetQueueData(const Places& students, const Places& chairs,
                                       Ref<engine::Transform> initial,
                                       Ref<engine::Transform> final) {
    queueSpawnPoints = students;
    chairSpawnPoints = chairs;
    initialTargetPoint = initial;
    finalTargetPoint = final;
}

void QueueStudentManager::SpawnQueueStudents() {
    if (studentPrefabs.empty() || IdleAnim.empty()) {
        Log::Error("QueueStudentManager: studentPrefabs and IdleAnim must not be empty");
        return;
    }
    for (const Ref<engine::Transform>& place : queueSpawnPoints) {
        if (!place) continue;
        GameObject& student = Clone(*PickFrom(studentPrefabs), *place);
        Play(student, PickFrom(IdleAnim));
        SetFace(student, ContentFace);
        // Appends without clearing, so RemoveAllQueueStudents has to run before a new line is
        // spawned. Empty places are skipped, which makes currentIndex count spawned students, not
        // places.
        queueStudents.emplace_back(student);
    }
}

// An index past the end and a destroyed student both give nullptr, which OnLeft takes as the end
// of the queue.
GameObject* QueueStudentManager::CurrentStudent() const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(queueStudents.size())) return nullptr;
    return queueStudents[currentIndex].Get();
}

void QueueStudentManager::MoveCurrentToInitial() {
    GameObject* student = CurrentStudent();
    if (!student) {
        Log::Info("No more students.");
        return;
    }
    // Filled before the walk, so that the sheet is ready when ShowWorksheet opens the panel.
    FillWorksheet();
    if (!initialTargetPoint) {
        Log::Error("QueueStudentManager: initialTargetPoint is not set");
        return;
    }
    Play(*student, "Walk");
    // The callback holds a Ref, not the raw pointer, because the student may be destroyed during
    // the one-second walk; OnReachedDesk tests it.
    const Ref<GameObject> walking = *student;
    engine::Tween::Move(student->transform(), initialTargetPoint->position(), 1.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetLink(*this)
        .OnComplete([this, walking] { OnReachedDesk(walking); });
}

void QueueStudentManager::FillWorksheet() {
    if (!Present(queueQuestionManager, Self) || !Present(queueStudent, Self)) return;
    switch (queueQuestionManager->questionCategory) {
        case 0:
            queueStudent->AssignRandomQuestions(SheetItems);
            break;
        case 1:
            queueStudent->AssignRandomDrawingQuestion();
            break;
        case 2:
            queueStudent->AssignRandomImgQuestion(SheetItems);
            break;
        default:
            break;
    }
}

void QueueStudentManager::OnReachedDesk(Ref<GameObject> student) {
    if (student) Play(*student, "HandOver");
    StartRoutine(ShowWorksheet());
}

engine::Routine QueueStudentManager::ShowWorksheet() {
    co_await engine::Wait(1.0f);
    if (Present(gameUiManager, Self)) gameUiManager->ShowPanel(gameUiManager->worksheetPanel.Get());
    // Looked up again after the wait, since the queue may have been removed in that second.
    if (GameObject* student = CurrentStudent()) Play(*student, "StandIdle");
}

// Must run after grading, because it resets the isCorrect flags and reads isWrong for the sheet
// just marked. currentIndex stays on this student until OnLeft, so the done mark, the face and the
// walk all concern the same one.
void QueueStudentManager::MoveCurrentToFinal() {
    GameObject* student = CurrentStudent();
    if (!student) return;
    if (Present(gameUiManager, Self)) {
        gameUiManager->ProgressBar(ProgressPerStudent);
        gameUiManager->HidePanel(gameUiManager->worksheetPanel.Get());
    }
    // A cross on the sheet just graded sends the student away sad; clearing keeps the flag.
    bool sad = false;
    if (Present(drawControl, Self)) {
        drawControl->ClearAllDrawings();
        sad = drawControl->isWrong;
    }
    if (Present(queueQuestionManager, Self)) {
        const auto& marks = queueQuestionManager->checkStudentMark;
        if (currentIndex < static_cast<int>(marks.size()) && marks[currentIndex]) {
            marks[currentIndex]->SetActive(true);
        }
        // The statement and drawing fills never lower isCorrect, so the flags have to be cleared
        // before the next student's sheet is filled.
        queueQuestionManager->ResetQuestionBool();
    }
    if (gameUiManager && gameUiManager->progressBarFill &&
        gameUiManager->progressBarFill->fillAmount() == 1.0f) {
        gameUiManager->PlayBellWaves();
        if (Present(audioManager, Self)) audioManager->PlayOneShot(audioManager->levelCompleteSound);
    }
    SetFace(*student, sad ? SadFace : ContentFace);
    StartRoutine(Leave(*student, sad ? "SadWalk" : "Walk"));
}

engine::Routine QueueStudentManager::Leave(Ref<GameObject> student, std::string animation) {
    co_await engine::Wait(2.0f);
    if (!student || !finalTargetPoint) co_return;
    Play(*student, animation);
    engine::Transform& pose = student->transform();
    engine::Sequence::Create()
        .Append(engine::Tween::Rotate(pose, LeavingFacing, 0.4f))
        .Append(engine::Tween::Move(pose, finalTargetPoint->position(), 1.0f)
                    .SetEase(engine::Ease::InOutSine))
        .SetLink(*this)
        .OnComplete([this, student] { OnLeft(student); });
}

void QueueStudentManager::OnLeft(Ref<GameObject> student) {
    // Advanced before the test below. With four students, the last one moves the index from 3 to
    // 4, CurrentStudent returns nullptr and the queue finishes.
    currentIndex += 1;
    if (student) student->SetActive(false);
    if (CurrentStudent()) {
        if (Present(gameUiManager, Self)) {
            gameUiManager->ShowPanel(gameUiManager->studentCallingPanel.Get());
        }
        return;
    }
    FinishQueue();
}

void QueueStudentManager::FinishQueue() {
    // Reset ahead of the service check, so the index returns to 0 even when a service is missing.
    currentIndex = 0;
    if (!Present(gameUiManager, Self) || !Present(queueQuestionManager, Self) ||
        !Present(gameManager, Self)) {
        return;
    }
    if (gameUiManager->progressBarFill) gameUiManager->progressBarFill->SetFillAmount(0.0f);
    for (const Ref<GameObject>& mark : queueQuestionManager->checkStudentMark) {
        if (mark) mark->SetActive(false);
    }
    // StatementQALevelComplete hides the progress bar and calls LoadQAResult itself, so returning
    // here avoids doing both twice.
    if (gameManager->entryPointIndex == 1) {
        queueQuestionManager->StatementQALevelComplete();
        return;
    }
    gameUiManager->HidePanel(gameUiManager->progressBarPanel.Get());
    if (gameManager->entryPointIndex != 0) {
        gameUiManager->HidePanel(gameUiManager->studentCallingPanel.Get());
    }
    if (Present(questionManager, Self)) questionManager->RotateClass1Cam();
    queueQuestionManager->LoadQAResult();
}

// The index is reset with the list, so the next spawned line starts with its first student.
void QueueStudentManager::RemoveAllQueueStudents() {
    DestroyAll(scene(), queueStudents);
    currentIndex = 0;
}

// Appends as well, so RemoveAllChair must run before another room's chairs are placed.
void QueueStudentManager::SpawnChairs() {
    if (!chairPrefab) {
        Log::Error("QueueStudentManager: chairPrefab is not set");
        return;
    }
    for (const Ref<engine::Transform>& place : chairSpawnPoints) {
        if (place) queueChairs.emplace_back(Clone(*chairPrefab, *place));
    }
}

void QueueStudentManager::RemoveAllChair() { DestroyAll(scene(), queueChairs); }

GameObject& QueueStudentManager::Clone(const engine::Template& prefab,
                                       engine::Transform& place) {
    return scene().Instantiate(prefab, place.position(), place.rotation(), &place);
}

void QueueStudentManager::SetFace(GameObject& student, int face) const {
    StudentFace::Show(student, faceExpression, face, Self);
}

void QueueStudentManager::Awake() { ServiceLocator::Register(this); }

void QueueStudentManager::Start() {
    LookUp(gameUiManager);
    LookUp(gameManager);
    LookUp(queueStudent);
    LookUp(drawControl);
    LookUp(queueQuestionManager);
    LookUp(questionManager);
    LookUp(audioManager);
}

void QueueStudentManager::Bindings(engine::BindingTable& table) {
    table.Add("QueueStudentManager.MoveCurrentToInitial",
              &QueueStudentManager::MoveCurrentToInitial);
}

void QueueStudentManager::Fields(FieldTable<QueueStudentManager>& table) {
    using M = QueueStudentManager;
    // AddNonEmpty is used for the two lists that PickFrom draws from, where an empty list would
    // offer no valid index.
    table.AddNonEmpty("studentPrefabs", &M::studentPrefabs);
    table.Add("chairPrefab", &M::chairPrefab);
    table.AddNonEmpty("IdleAnim", &M::IdleAnim);
    table.Add("faceExpression", &M::faceExpression);
}

}  // namespace game
