#include "game/exam/CheatStudentManager.h"

#include "engine/core/Log.h"
#include "game/flow/ServiceLocator.h"

namespace game {

void CheatStudentManager::InitializedCheatingState() {
    engine::Log::Info("InitializedCheatingState");
}

void CheatStudentManager::SpawnCheatingStudents() { engine::Log::Info("SpawnCheatingStudents"); }

void CheatStudentManager::RemoveAllCheatingStudents() { engine::Log::Info("RemoveAllCheatingStudents"); }

void CheatStudentManager::Awake() { ServiceLocator::Register(this); }

void CheatStudentManager::OnDestroy() { ServiceLocator::Unregister<CheatStudentManager>(); }

}  // namespace game
