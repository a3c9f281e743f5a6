/*
 * Seats the class and decides whose hands go up for each question. SpawnStudents fills two lists:
 * students, used for the lesson, and seated_, which holds whole clones for removal. AssignStudents
 * clears the previous round, then a routine raises the new hands and sets studentRaiseHand, which
 * the question manager counts down as wrong answers are rejected.
 */
#include "game/classroom/StudentManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/classroom/Student.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Log;

constexpr float HandRaiseDelaySeconds = 0.1f;
constexpr int FewestRaisedHands = 3;
// Above this the question phase is over and no hand goes up.
constexpr float FullBar = 0.99f;

}  // namespace

// Adds to the lists without clearing them, so RemoveAllStudents must come before seating a class
// again. Empty seat entries are skipped.
void StudentManager::SpawnStudents() {
    if (studentPrefab.empty()) {
        Log::Error("StudentManager: no student templates to seat");
        return;
    }
    for (const auto& seat : studentSpawnPoints) {
        if (seat) Seat(*seat);
    }
}

void StudentManager::Seat(engine::Transform& seat) {
    const engine::Template* model =
        studentPrefab[engine::Random::Range(0, static_cast<int>(studentPrefab.size()))];
    engine::GameObject& clone =
        scene().Instantiate(*model, seat.position(), seat.rotation(), &seat);
    // Recorded before the Student check, so that a clone without one is still removed with the
    // class.
    seated_.emplace_back(&clone);
    auto* student = clone.GetComponentInChildren<Student>(true);
    if (!student) {
        Log::Error("StudentManager: template '" + clone.name + "' has no Student");
        return;
    }
    if (student->anim && !IdleAnim.empty()) {
        student->anim->Play(IdleAnim[engine::Random::Range(0, static_cast<int>(IdleAnim.size()))]);
    }
    const auto& faceHolder = student->transform().children();
    if (faceHolder.size() > 1 && !faceExpression.empty()) {
        if (auto* face = faceHolder[1]->gameObject().GetComponent<engine::SkinnedMeshRenderer>()) {
            face->SetSharedMaterial(faceExpression[0]);
        }
    }
    // Follows seat order, and the hand-raising loop takes from the front, so the earliest seats
    // are the ones that answer.
    students.emplace_back(student);
}

void StudentManager::AssignStudents() {
    for (const auto& student : students) {
        if (!student) continue;
        student->HandDownStudents();
        student->HideArrow();
    }
    StartRoutine(HandRaiseStudentsCoRoutinue());
}

engine::Routine StudentManager::HandRaiseStudentsCoRoutinue() {
    // The bar is moved before the next question is loaded, so after the final verdict this stops a
    // new round.
    const bool barFull = gameUiManager && gameUiManager->progressBarFill &&
                         gameUiManager->progressBarFill->fillAmount() > FullBar;
    if (barFull) co_return;
    co_await engine::Wait(HandRaiseDelaySeconds);
    // Sized after the wait, so a class removed in the meantime gives 0 and the loop touches
    // nothing.
    const int count = RaisedHandCount(static_cast<int>(students.size()));
    for (int i = 0; i < count; ++i) {
        if (!students[i]) continue;
        students[i]->HandRaiseStudents();
        students[i]->ShowArrow();
    }
    studentRaiseHand = count;
    Log::Info("Students raising hand: " + std::to_string(count));
}

int StudentManager::RaisedHandCount(int classSize) {
    // A small class raises every hand rather than none.
    if (classSize <= FewestRaisedHands) return classSize;
    // The upper bound is excluded: a class of six raises 3, 4 or 5 hands, and a class of four
    // always 3.
    return engine::Random::Range(FewestRaisedHands, classSize);
}

void StudentManager::ResetAllStudents() {
    for (const auto& student : students) {
        if (!student) continue;
        student->HandDownStudents();
        student->HideArrow();
    }
    studentRaiseHand = 0;
    Log::Info("All students reset to idle");
}

// Clears the lists and the hand count too, leaving nothing from the old room for the next
// SpawnStudents to add to.
void StudentManager::RemoveAllStudents() {
    for (const auto& student : students) {
        if (student) scene().Destroy(student->gameObject());
    }
    // The whole clone goes, marker included, not only the student's own object.
    for (const auto& clone : seated_) {
        if (clone) scene().Destroy(*clone);
    }
    students.clear();
    seated_.clear();
    studentRaiseHand = 0;
    Log::Info("All students removed");
}

// Students already seated stay where they are; the new seats count from the next SpawnStudents.
void StudentManager::SetSpawnPoints(std::vector<engine::Ref<engine::Transform>> newPoints) {
    studentSpawnPoints = std::move(newPoints);
}

void StudentManager::Awake() { ServiceLocator::Register(this); }

void StudentManager::Start() { LookUp(gameUiManager); }

void StudentManager::OnDestroy() { ServiceLocator::Unregister<StudentManager>(); }

// The seats are not among the fields, since they change with the room and come through
// SetSpawnPoints.
void StudentManager::Fields(FieldTable<StudentManager>& table) {
    table.AddNonEmpty("studentPrefab", &StudentManager::studentPrefab);
    table.Add("IdleAnim", &StudentManager::IdleAnim);
    table.Add("faceExpression", &StudentManager::faceExpression);
}

}  // namespace game
