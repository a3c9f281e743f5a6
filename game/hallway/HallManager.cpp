#include "game/hallway/HallManager.h"

#include "engine/core/Log.h"
#include "game/flow/ServiceLocator.h"

namespace game {

void HallManager::InitializeHallwayModule() { engine::Log::Info("InitializeHallwayModule"); }

void HallManager::SpawnHallwayStudent() { engine::Log::Info("SpawnHallwayStudent"); }

void HallManager::InteractWithStudent(HallwayStudent& student) {
    if (!activeStudent) activeStudent = &student;
}

void HallManager::Awake() { ServiceLocator::Register(this); }

void HallManager::OnDestroy() { ServiceLocator::Unregister<HallManager>(); }

}  // namespace game
