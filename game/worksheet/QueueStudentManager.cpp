#include "game/worksheet/QueueStudentManager.h"

#include "engine/core/Log.h"
#include "game/flow/ServiceLocator.h"

namespace game {

void QueueStudentManager::SetQueueData(const Places& students, const Places& chairs,
                                       engine::Ref<engine::Transform> initial,
                                       engine::Ref<engine::Transform> final) {
    queueSpawnPoints = students;
    chairSpawnPoints = chairs;
    initialTargetPoint = initial;
    finalTargetPoint = final;
    engine::Log::Info("SetQueueData");
}

void QueueStudentManager::MoveCurrentToInitial() { engine::Log::Info("MoveCurrentToInitial"); }

void QueueStudentManager::MoveCurrentToFinal() { engine::Log::Info("MoveCurrentToFinal"); }

void QueueStudentManager::SpawnQueueStudents() { engine::Log::Info("SpawnQueueStudents"); }

void QueueStudentManager::RemoveAllQueueStudents() { engine::Log::Info("RemoveAllQueueStudents"); }

void QueueStudentManager::Awake() { ServiceLocator::Register(this); }

}  // namespace game
