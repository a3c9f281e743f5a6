#include "game/classroom/StudentManager.h"

#include "game/flow/ServiceLocator.h"

namespace game {

void StudentManager::Awake() { ServiceLocator::Register(this); }

void StudentManager::OnDestroy() { ServiceLocator::Unregister<StudentManager>(); }

}  // namespace game
