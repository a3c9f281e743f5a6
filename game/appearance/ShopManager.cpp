#include "game/appearance/ShopManager.h"

#include "engine/core/Log.h"
#include "game/flow/ServiceLocator.h"

namespace game {

void ShopManager::UpdateGenderUI() { engine::Log::Info("UpdateGenderUI"); }

void ShopManager::Awake() { ServiceLocator::Register(this); }

void ShopManager::OnDestroy() { ServiceLocator::Unregister<ShopManager>(); }

}  // namespace game
