/*
 * Runs the exam hall from seating to the result panel. SpawnCheatingStudents fills `students`, and
 * InitializedCheatingState starts CheaterRoutine and enables the aim. The two then work through
 * shared state: the routine publishes its pick in currentStudent, and the aim answers a catch with
 * RemoveStudent and a lower totalCheater. When the routine finds that count at zero it hands over
 * to RotateCam, which leads through the result texts to the closing glide.
 */
#include "game/presentation/StudentFace.h"
#include "game/presentation/CameraGlide.h"
#include "game/exam/CheatStudentManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/exam/CameraAimAndStudentRaycast.h"
#include "game/exam/CheatStudent.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Log;

constexpr std::string_view Self = "CheatStudentManager";
constexpr float CalmSeconds = 3.0f;
const engine::Vec3 ClosingAngles{15.0f, 180.0f, 0.0f};
// The catches the activity takes, which the result line counts.
constexpr int CatchesToFinish = 4;
// A cheater whose cheating ended uncaught.
constexpr std::string_view MissedToast = "Missed! Hold the ring on the cheater";

}  // namespace

// Registering in Awake lets components that look the manager up in their Start find it.
void CheatStudentManager::Awake() { ServiceLocator::Register(this); }

void CheatStudentManager::Start() {
    LookUp(gameUiManager);
    LookUp(gameManager);
}

void CheatStudentManager::OnDestroy() { ServiceLocator::Unregister<CheatStudentManager>(); }

CheatStudent* CheatStudentManager::CurrentStudent() const { return currentStudent.Get(); }

// ---- seating ----

void CheatStudentManager::SpawnCheatingStudents() {
    // SeatStudent draws an index into this list, and an empty list has no valid one.
    if (studentPrefabs.empty()) {
        Log::Error("CheatStudentManager: studentPrefabs is empty");
        return;
    }
    for (const auto& seat : studentSpawnPoints) {
        if (seat) {
            SeatStudent(*seat);
        } else {
            Log::Error("CheatStudentManager: a spawn point is missing");
        }
    }
}

void CheatStudentManager::SeatStudent(engine::Transform& seat) {
    // The upper bound must be exclusive for the index to fit: three prefabs give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(studentPrefabs.size()));
    const engine::Template* prefab = studentPrefabs[static_cast<size_t>(pick)];
    if (!prefab) {
        Log::Error("CheatStudentManager: studentPrefabs[" + std::to_string(pick) + "] is empty");
        return;
    }
    engine::GameObject& student =
        scene().Instantiate(*prefab, seat.position(), seat.rotation(), &seat);
    PlayIdle(student);
    ShowFace(student, NormalFace);
    // Only students with the component join the list, and the cheater is drawn from that list.
    if (CheatStudent* cheater = student.GetComponent<CheatStudent>()) {
        students.push_back(cheater);
    } else {
        Log::Error("CheatStudent component missing on prefab: " + student.name);
    }
}

void CheatStudentManager::PlayIdle(engine::GameObject& student) const {
    if (IdleAnim.empty()) {
        Log::Error("CheatStudentManager: IdleAnim is empty");
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(IdleAnim.size()));
    if (auto* animator = student.GetComponent<engine::Animator>()) {
        animator->Play(IdleAnim[static_cast<size_t>(pick)]);
    }
}

void CheatStudentManager::ShowFace(engine::GameObject& student, int expression) const {
    StudentFace::Show(student, faceExpression, expression, Self);
}

// ---- the exam ----

void CheatStudentManager::InitializedCheatingState() {
    // The cycle and the aim start ahead of the UI check, so a missing GameUiManager costs the
    // panels but not the exam.
    StartRoutine(CheaterRoutine());
    if (CameraAimAndStudentRaycast* aim = Aim()) aim->SetEnabled(true);
    if (!Present(gameUiManager, Self)) return;
    gameUiManager->ShowPanel(gameUiManager->progressBarPanel.Get());
    gameUiManager->ShowPanel(gameUiManager->crossHairPanel.Get());
    gameUiManager->HidePanel(gameUiManager->levelStartPanel.Get());
}

engine::Routine CheatStudentManager::CheaterRoutine() {
    while (!students.empty()) {
        // The count is tested only at the top of a cycle, so after the last catch the rest of the
        // cheating time and the 3 s of calm still pass before it is looked at again.
        if (totalCheater <= 0) {
            StartRoutine(RotateCam());
            co_return;
        }
        // Each draw is independent, so a student who got away may be picked again straight after.
        const int pick = engine::Random::Range(0, static_cast<int>(students.size()));
        currentStudent = students[static_cast<size_t>(pick)];
        if (CheatStudent* cheater = currentStudent.Get()) cheater->Highlight();
        co_await engine::Wait(highlightDuration);
        // The reference is read anew after the wait, since RemoveAllCheatingStudents may have
        // destroyed the student in the meantime.
        if (CheatStudent* cheater = currentStudent.Get()) {
            if (!cheater->isCaught) TellMissed();
            cheater->ResetColor();
        }
        co_await engine::Wait(CalmSeconds);
    }
}

void CheatStudentManager::TellMissed() {
    if (Present(gameUiManager, Self)) gameUiManager->ShowToast(std::string(MissedToast));
}

void CheatStudentManager::RemoveStudent(CheatStudent& student) {
    const auto found = std::ranges::find_if(
        students, [&student](const engine::Ref<CheatStudent>& s) { return s.Get() == &student; });
    if (found == students.end()) return;
    // Off the list, the student can no longer be picked, and RemoveAllCheatingStudents leaves it
    // alone; it destroys itself at the end of its walk. Erasing keeps the others in seating order.
    students.erase(found);
    student.RemoveStudent();
}

// Leaves totalCheater as it is. A cycle still running finds the list empty at its next turn and
// ends without the closing.
void CheatStudentManager::RemoveAllCheatingStudents() {
    for (const auto& student : students) {
        if (student) scene().Destroy(student->gameObject());
    }
    students.clear();
    Log::Info("All students removed");
}

// ---- the closing ----

engine::Routine CheatStudentManager::RotateCam() {
    // The aim writes the camera's rotation and field of view in its Update, so it has to stop
    // before the glide takes over the camera.
    if (CameraAimAndStudentRaycast* aim = Aim()) aim->SetEnabled(false);
    co_await engine::Wait(0.1f);
    CheatingTaskComplete();
}

void CheatStudentManager::CheatingTaskComplete() {
    if (Present(gameUiManager, Self)) {
        gameUiManager->HidePanel(gameUiManager->progressBarPanel.Get());
        gameUiManager->HidePanel(gameUiManager->crossHairPanel.Get());
    }
    // The texts are filled in before the glide because the panel opens as soon as the glide ends.
    LoadCheatResult();
    GlideToClosingView();
}

void CheatStudentManager::LoadCheatResult() {
    if (!Present(gameUiManager, Self) || !Present(gameManager, Self)) return;
    gameUiManager->MarkDayProgress(gameManager->currentActivityIndex - 1);
    if (gameUiManager->ratingTxt) gameUiManager->ratingTxt->text = "Perfect";
    if (gameUiManager->feedBackTxt) {
        // The number comes from the constant because totalCheater has been counted down by now.
        // totalCheater starts from the field table, so a change to one needs the same change to
        // the other.
        gameUiManager->feedBackTxt->text =
            std::to_string(CatchesToFinish) + " Students were caught Cheating";
    }
}

void CheatStudentManager::GlideToClosingView() {
    if (!cam) {
        Log::Error("CheatStudentManager: cam is not set");
        return;
    }
    // The panel opens in the completion callback, so without cam it does not open either. The UI
    // is checked again there because the callback runs later than this method.
    CameraGlide::Run(cam->transform(), paths, ClosingAngles, *this, [this] {
        if (!Present(gameUiManager, Self)) return;
        gameUiManager->ShowPanel(gameUiManager->levelEndPanel.Get());
        gameUiManager->GameCompletePopup();
    });
}

// Both callers accept nullptr, so a missing aim is logged and the exam or the closing goes on.
CameraAimAndStudentRaycast* CheatStudentManager::Aim() const {
    CameraAimAndStudentRaycast* aim =
        cam ? cam->gameObject().GetComponentInChildren<CameraAimAndStudentRaycast>(true) : nullptr;
    if (!aim) Log::Error("CheatStudentManager: no CameraAimAndStudentRaycast on cam");
    return aim;
}

// `students` and currentStudent are working state and stay out of the table. totalCheater is in
// it, though catches lower that same field, so the table supplies only its starting value.
void CheatStudentManager::Fields(FieldTable<CheatStudentManager>& table) {
    using M = CheatStudentManager;
    table.AddNonEmpty("studentPrefabs", &M::studentPrefabs);
    table.Add("studentSpawnPoints", &M::studentSpawnPoints);
    table.Add("highlightDuration", &M::highlightDuration);
    table.Add("totalCheater", &M::totalCheater);
    table.Add("cam", &M::cam);
    table.AddPoints("paths", &M::paths);
    table.Add("IdleAnim", &M::IdleAnim);
    table.Add("faceExpression", &M::faceExpression);
}

}  // namespace game
