#include "game/avatar/PlayerMovement.h"

#include <string>

#include "engine/core/Log.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/FieldTable.h"

namespace game {

void PlayerMovement::TeleportPlayer(int index) {
    engine::Log::Info("TeleportPlayer(" + std::to_string(index) + ")");
}

void PlayerMovement::TeleportPlayerBack(int index) {
    engine::Log::Info("TeleportPlayerBack(" + std::to_string(index) + ")");
}

bool PlayerMovement::IsRaycastingStudent(const engine::Component&) { return false; }

void PlayerMovement::UnlockInteraction() { interactionLocked = false; }

void PlayerMovement::SelectionQuestionTask() { engine::Log::Info("SelectionQuestionTask"); }

void PlayerMovement::MoveCameraFrontCinematic() { engine::Log::Info("MoveCameraFrontCinematic"); }

void PlayerMovement::PlayAnimation(const std::string& newState) { currentState = newState; }

void PlayerMovement::Awake() { ServiceLocator::Register(this); }

void PlayerMovement::OnDestroy() { ServiceLocator::Unregister<PlayerMovement>(); }

void PlayerMovement::Fields(FieldTable<PlayerMovement>& table) {
    table.Add("projectilePrefab", &PlayerMovement::projectilePrefab);
    table.Add("firePos", &PlayerMovement::firePos);
}

}  // namespace game
