#include "game/classroom/StudentManager.h"

#include "engine/core/Log.h"
#include "game/flow/ServiceLocator.h"

namespace game {

void StudentManager::SpawnStudents() { engine::Log::Info("SpawnStudents"); }

void StudentManager::RemoveAllStudents() { engine::Log::Info("RemoveAllStudents"); }

void StudentManager::Awake() { ServiceLocator::Register(this); }

void StudentManager::OnDestroy() { ServiceLocator::Unregister<StudentManager>(); }

}  // namespace game
