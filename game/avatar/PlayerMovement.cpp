/*
 * Makes the avatar reachable through ServiceLocator from Awake until OnDestroy and tells callers
 * whether the camera looks at a given student. The teleport, question and cinematic calls write a
 * log line and change no state, while PlayAnimation and UnlockInteraction each set one field.
 */
#include "game/avatar/PlayerMovement.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/FieldTable.h"

namespace game {

void PlayerMovement::TeleportPlayer(int index) {
    engine::Log::Info("TeleportPlayer(" + std::to_string(index) + ")");
}

void PlayerMovement::TeleportPlayerBack(int index) {
    engine::Log::Info("TeleportPlayerBack(" + std::to_string(index) + ")");
}

bool PlayerMovement::IsRaycastingStudent(const engine::Component& student) {
    if (!mainCamera) return false;
    // The ray leaves through the middle of the view, (0.5, 0.5), and reaches 5 units whatever
    // interactDistance holds.
    const auto hit =
        engine::Physics::Raycast(mainCamera->ViewportPointToRay(engine::Vec2(0.5f)), 5.0f);
    // Objects are compared by address, so a hit on a collider of a child object does not count as
    // the student.
    return hit && &hit->collider->gameObject() == &student.gameObject();
}

void PlayerMovement::UnlockInteraction() { interactionLocked = false; }

void PlayerMovement::SelectionQuestionTask() { engine::Log::Info("SelectionQuestionTask"); }

void PlayerMovement::MoveCameraFrontCinematic() { engine::Log::Info("MoveCameraFrontCinematic"); }

void PlayerMovement::PlayAnimation(const std::string& newState) { currentState = newState; }

void PlayerMovement::Awake() { ServiceLocator::Register(this); }

void PlayerMovement::OnDestroy() { ServiceLocator::Unregister<PlayerMovement>(); }

void PlayerMovement::Fields(FieldTable<PlayerMovement>& table) {
    table.Add("projectilePrefab", &PlayerMovement::projectilePrefab);
    table.Add("firePos", &PlayerMovement::firePos);
    table.Add("mainCamera", &PlayerMovement::mainCamera);
}

}  // namespace game
