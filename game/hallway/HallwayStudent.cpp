/*
 * Carries one student from being taken up to leaving the scene. Punish and LetGO start the exit at
 * once, while Spray starts it after a wait, and actionDone makes sure it begins only once. The
 * exit is a tween whose completion runs OnExitDone, which updates the counters in HallManager,
 * hands control back to the player or closes the hallway, and then destroys the student.
 */
#include "game/hallway/HallwayStudent.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/tween/Tween.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/ServiceLookup.h"
#include "game/hallway/HallManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {

using engine::Log;

void HallwayStudent::AssignHabits(std::vector<std::string> newHabits) {
    habits = std::move(newHabits);
    Log::Info(gameObject().name + " Habits:");
    for (const std::string& habit : habits) Log::Info(habit);
}

void HallwayStudent::FacePlayer(const engine::Transform& teacher) {
    TurnToFace(transform(), teacher, turnDuration);
}

void HallwayStudent::TurnToFace(engine::Transform& who, const engine::Transform& target,
                                float duration) {
    engine::Vec3 offset = target.position() - who.position();
    offset.y = 0.0f;
    // Closer than 0.1 units on the level there is no usable direction to look along. The height is
    // dropped first, so an offset of (3, 1, 4) turns the student along (3, 0, 4) without tilting
    // it.
    if (glm::dot(offset, offset) < 0.01f) return;
    engine::Tween::Rotate(who, engine::math::LookRotation(offset), duration);
}

void HallwayStudent::Punish() {
    if (!CanAct()) return;
    Log::Info("Punish student");
    if (hallManager) hallManager->ShowFace(gameObject(), 1);
    Play("SadWalk");
    actionDone = true;
    MoveLeftAndDestroy();
}

void HallwayStudent::LetGO() {
    if (!CanAct()) return;
    Log::Info("Let Go student");
    Play("Walk");
    actionDone = true;
    MoveLeftAndDestroy();
}

void HallwayStudent::Spray() {
    // actionDone stays false during the wait, so CanAct still lets a punishment or a release
    // through.
    if (CanAct()) StartRoutine(SprayRoutine());
}

engine::Routine HallwayStudent::SprayRoutine() {
    Log::Info("Spray started");
    co_await engine::Wait(sprayDuration);
    Log::Info("Spray done");
    Finish();
}

void HallwayStudent::Finish() {
    // If another decision started the exit during the spray wait, the routine ends here and no
    // second walk begins.
    if (actionDone) return;
    actionDone = true;
    MoveLeftAndDestroy();
}

void HallwayStudent::MoveLeftAndDestroy() {
    // Left is the world's negative X, whichever way the student faces: from x = 2 it walks to x =
    // -3. Only X is tweened, so height and depth stay unchanged.
    const engine::Vec3 left = transform().position() - engine::math::Right * exitDistance;
    engine::Tween::LookAt(transform(), left, 0.3f);
    engine::Tween::Move(transform(), engine::Axis::X, left.x, exitDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { OnExitDone(); });
}

void HallwayStudent::OnExitDone() {
    if (hallManager) {
        // Counts go from 3 to 2 and 1, which give back the stick and the look, and then to 0,
        // which closes the hallway.
        hallManager->studentCheck -= 1;
        const bool studentsRemain = hallManager->studentCheck > 0;
        if (studentsRemain) {
            if (gameUiManager) gameUiManager->ShowPanel(gameUiManager->joyStickPanel.Get());
            hallManager->SwitchLook(true);
        }
        hallManager->OnStudentFinished();
        if (!studentsRemain) hallManager->CloseHallway("Level Complete");
    } else {
        Log::Error("StudentManager is NULL");
    }
    // Destroyed last, because the steps above still use this object's members.
    scene().Destroy(gameObject());
}

void HallwayStudent::Play(std::string_view state) {
    if (anim) anim->Play(state);
}

void HallwayStudent::Awake() { anim = gameObject().GetComponent<engine::Animator>(); }

void HallwayStudent::Start() {
    LookUp(hallManager);
    LookUp(gameUiManager);
    LookUp(player);
    Play("StandIdle");
}

void HallwayStudent::Fields(FieldTable<HallwayStudent>& table) {
    table.Add("turnDuration", &HallwayStudent::turnDuration);
}

}  // namespace game
